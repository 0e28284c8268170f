/*
 * Builds a reward tile from a background, a picture and a name, and holds the crop helpers that
 * size the picture. Objects bring a crop frame, while dishes pass an empty span and so show their
 * whole picture. fitCropFrame() relies on focusOnCropFrame() for anchor and scale, which in turn
 * takes the marked area from croppedPart().
 */
#include "ui/widgets/LevelUpViewItem.h"

#include "model/catalogue/DishesDB.h"
#include "model/catalogue/ObjectsDB.h"
#include "ui/Builders.h"

namespace simmer {
namespace {

constexpr float kPictureSide = 97;
constexpr Vec2 kPicturePosition{59, 85};
constexpr Vec2 kNamePosition{59, 16};
constexpr TextStyle kNameStyle = font::kHaas22.colored(color::kOrange).centered().fitted({106, 25});

} // namespace

Ref<LevelUpViewItem> LevelUpViewItem::create(const ObjectDescriptor& object)
{
    return make<LevelUpViewItem>(object.getLocalSkinImage(RotationAngle::PlusY), object.getName(),
                                 object.getCropFrame());
}

Ref<LevelUpViewItem> LevelUpViewItem::create(const DishDescriptor& dish)
{
    return make<LevelUpViewItem>(dish.getLocalDishImage(DishStage::Icon), dish.getName(), std::span<std::uint32_t>());
}

LevelUpViewItem::LevelUpViewItem(const std::string& picture, const std::string& name,
                                 std::span<const std::uint32_t> cropFrame)
{
    const auto tile = addPicture(this, "Interface/LevelupScreen/LevelupScreenItem.png");
    fitCropFrame(addPicture(tile, picture, kPicturePosition), cropFrame, kPictureSide);
    addText(tile, name, kNameStyle, kNamePosition);
}

Rect croppedPart(Size whole, std::span<const std::uint32_t> cropFrame)
{
    // Frame values are halved from 2x pixels, dropping an odd pixel, and missing entries count as
    // 0.
    const auto halved = [&](std::size_t i) {
        return i < cropFrame.size() ? static_cast<float>(cropFrame[i] >> 1U) : 0;
    };
    const Rect part{halved(0), halved(1), halved(2), halved(3)};
    return part.width == 0 || part.height == 0 ? Rect::of({}, whole) : part;
}

float focusOnCropFrame(Node* picture, std::span<const std::uint32_t> cropFrame, float side)
{
    const Size whole = picture->size();
    // A picture without a size would cause a division by zero below, so it keeps its anchor and
    // gets scale 1.
    if (whole.width <= 0 || whole.height <= 0)
        return 1;
    const Rect part = croppedPart(whole, cropFrame);
    // The frame {40, 20, 100, 60} halves to a 50 by 30 part centred at (45, 25). In a 100 by 50
    // picture that is the anchor (0.45, 0.5), and a side of 97 gives the scale 97 / 50 = 1.94,
    // which fitCropFrame() cuts to 1.
    picture->setAnchor({part.center().x / whole.width, part.center().y / whole.height});
    return side / std::max(part.width, part.height);
}

void fitCropFrame(Node* picture, std::span<const std::uint32_t> cropFrame, float side)
{
    picture->setScale(std::min(1.0f, focusOnCropFrame(picture, cropFrame, side)));
}

} // namespace simmer
