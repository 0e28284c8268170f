/*
 * Builds the pieces of a player's row: name and level, popularity, portrait and a fitted line of
 * text. The helpers add their nodes to the row they are given, and the text helpers return a label
 * that the caller can measure or adjust. visitFrom is the step that leaves a dialog for another
 * player's restaurant.
 */
#include "screens/social/PlayerRow.h"

#include "base/Text.h"
#include "platform/Platform.h"
#include "screens/GameSceneLink.h"
#include "ui/widgets/PortraitNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {
namespace {

/// Name and level stand this much nearer the middle than the row's quarter lines.
constexpr float kLineInset = 3;
constexpr float kNameHeight = 20;
/// A long name is made smaller down to this share of its size before the rest of it is cut off.
constexpr float kSmallestNameScale = 0.75f;
constexpr TextStyle kNameStyle = font::kQlassik.colored(color::kAmber);
constexpr TextStyle kPopularityStyle = font::kHaas22.colored({254, 161, 42}).aligned(Align::Right);
constexpr float kPopularityRoom = 56;
constexpr std::size_t kLongestSentence = 255;

} // namespace

Ref<Label> addFittedLine(Node* row, const std::string& text, const TextStyle& style, float room, Vec2 position,
                         Vec2 pivot)
{
    auto label = addText(row, text, style, position, pivot);
    limitWidth(label, room);
    return label;
}

Ref<Label> addNameAndLevel(Node* row, const PlayerLightInfoMessage& card, float nameWidth)
{
    auto name = addText(row, Platform::filterEmoji(card.getRestaurantName()), kNameStyle,
                        {kRowTextX, 0.75f * row->height() - kLineInset}, anchor::kLeft);
    // A name 250 wide in a room of 220 gets a scale of 0.88 and fits whole. One 400 wide would
    // need 0.55, is held at 0.75 and loses its end.
    const float scale = std::clamp(nameWidth / name->width(), kSmallestNameScale, 1.0f);
    name->setScale(scale);
    name->setCutAtBox(true);
    // The scale shrinks the box too, so the width is divided by it: at 0.75 a box of about 293
    // covers 220 in the row.
    name->setBox({nameWidth / scale, kNameHeight});
    return addText(row, fmt::format("Level {}", card.getLevel()), kRowText,
                   {kRowTextX, 0.25f * row->height() + kLineInset}, anchor::kLeft);
}

Ref<Label> addPopularity(Node* row, const PlayerLightInfoMessage& card, const Picture& star, Vec2 position, float gap)
{
    addPicture(row, star, position);
    // Anchored at its right end, so a longer count grows away from the star.
    return addFittedLine(row, std::to_string(card.getPopularity()), kPopularityStyle, kPopularityRoom,
                         position - Vec2{gap, 0}, anchor::kRight);
}

Ref<Node> addPortrait(Node* row, const PlayerLightInfoMessage& card, Vec2 position, Vec2 pivot, Size size)
{
    auto portrait = PortraitNode::create(card.getPlayerID(), card.getAvatarID(), PortraitPlain);
    portrait->setSize(size);
    return place(row, portrait, position, pivot);
}

std::string cutSentence(std::string_view sentence)
{
    return std::string(cutAtCharacter(sentence, kLongestSentence));
}

void visitFrom(BaseView* dialog, std::uint32_t playerID)
{
    dialog->hideAll();
    // Without a GameSceneLink the dialogs close and no visit begins.
    if (auto* game = dialog->nearest<GameSceneLink>())
        game->visitPlayer(playerID);
}

} // namespace simmer
