#pragma once

#include "engine/Geometry.h"

/// What the owner of a surface needs of the renderer. Main thread only.
///
/// The renderer keeps to the OpenGL ES 2 context that is current when it first draws; a window's needs 8 stencil bits.
/// When there is none, off-screen drawing makes a hidden one.
namespace simmer::renderer {

/// Where the design area lies on a surface: centred and as large as fits, in whole pixels from the lower left.
Rect letterbox(Size surfacePixels);

/// Draws the running scene, with black bars around it, into the current context's surface. The caller swaps buffers.
void drawFrame(Size surfacePixels);

} // namespace simmer::renderer
