#pragma once

#include "engine/Node.h"

#include <span>

namespace simmer {

class DishDescriptor;
class ObjectDescriptor;

/// The tile of one new object or dish, centred on its origin.
class LevelUpViewItem : public Node {
public:
    static Ref<LevelUpViewItem> create(const ObjectDescriptor& object);
    static Ref<LevelUpViewItem> create(const DishDescriptor& dish);
    LevelUpViewItem(const std::string& picture, const std::string& name, std::span<const std::uint32_t> cropFrame);
};

/// What a crop frame (x, y, width and height in 2x pixels; zeros or nothing for all of it) marks of a picture.
Rect croppedPart(Size whole, std::span<const std::uint32_t> cropFrame);
/// Anchors a catalogue picture at the middle of its crop frame, and returns the scale at which that part just fills a
/// square of this side.
float focusOnCropFrame(Node* picture, std::span<const std::uint32_t> cropFrame, float side);
/// The same, and scales the picture down, never up, to that square.
void fitCropFrame(Node* picture, std::span<const std::uint32_t> cropFrame, float side);

} // namespace simmer
