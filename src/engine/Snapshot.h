#pragma once

#include "engine/Image.h"
#include "engine/Node.h"

#include <optional>

namespace simmer {

/// Draws `node` and its children off screen, as placed in its parent, into a picture of `size` design units at the
/// content scale. Finished on return, upright, with straight alpha. Nothing when there is no way to draw.
std::optional<Image> snapshot(Node& node, Size size);

/// The running scene as the surface shows it, in the surface's pixels.
std::optional<Image> screenshot();

} // namespace simmer
