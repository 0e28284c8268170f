#pragma once

#include "protocol/messages/NeighborMessages.h"
#include "ui/BaseView.h"

// What the rows of the social lists are made of. Positions count from the lower left of `row`.
namespace simmer {

inline constexpr TextStyle kRowText = font::kHaas15.sized(14).colored(color::kAmber);
/// Where the name and the level begin.
inline constexpr float kRowTextX = 55;

/// One line, made smaller where it would be wider than `room`.
Ref<Label> addFittedLine(Node* row, const std::string& text, const TextStyle& style, float room, Vec2 position,
                         Vec2 pivot = anchor::kLeft);

/// The restaurant's name, made smaller or cut to fit `nameWidth`, over its level; right of the portrait. Returns the
/// level's label.
Ref<Label> addNameAndLevel(Node* row, const PlayerLightInfoMessage& card, float nameWidth);
/// The count ends `gap` left of the star's centre. Returns the count's label.
Ref<Label> addPopularity(Node* row, const PlayerLightInfoMessage& card, const Picture& star, Vec2 position,
                         float gap = 15);
Ref<Node> addPortrait(Node* row, const PlayerLightInfoMessage& card, Vec2 position, Vec2 pivot = anchor::kBottomLeft,
                      Size size = {41, 43});

/// A sentence with a player's text in it, cut to the length that the screens show.
std::string cutSentence(std::string_view sentence);

/// Closes the dialog's whole chain and goes to that player's restaurant.
void visitFrom(BaseView* dialog, std::uint32_t playerID);

} // namespace simmer
