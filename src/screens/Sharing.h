#pragma once

#include "ui/Builders.h"

namespace simmer {

/// Posts a text on the social network, under the game's link and picture. Nothing reports how it went.
void shareGoodNews(const std::string& text);

/// The bottom button of a dialog with good news: Next for a child, and Share in its place for everybody else.
Ref<Button> addNextOrShareButton(Node* parent, Vec2 position, Callback next, Callback share, Click shareClick);

} // namespace simmer
