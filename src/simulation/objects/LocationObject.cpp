/*
 * Turns profile records into objects and back, and keeps the skin sprite in line with the facing.
 * For loading, construct reads the id, lets the factory pick the class and hands the rest of the
 * record to deserialize. The constructor, setAngle and deserialize all end in updateSkin, which
 * asks getPathForAngle for the picture and moves the old sprite's children to the new one, so a
 * dish or glow survives a turn. Golden sparks hang on the object itself and are not part of that
 * move.
 */
#include "simulation/objects/LocationObject.h"

#include "engine/ParticleEmitter.h"
#include "protocol/wire/DataBuffer.h"
#include "simulation/WorldController.h"
#include "simulation/objects/LocationObjectsFactory.h"

namespace simmer {

namespace {

constexpr int kFirstVersionWithParameters = 2;
constexpr float kSellShareOfCoins = 0.1f;
// Gem prices are paid back in coins: an object that cost 5 gems sells for 500.
constexpr float kSellCoinsPerGem = 100;
constexpr float kGlowFadeSeconds = 0.5f;
constexpr float kEffectScale = 0.5f;
constexpr int kEffectZ = 2;

void setOpacityOfTree(Node& node, std::uint8_t opacity)
{
    node.setOpacity(opacity);
    for (const auto& child : node.children())
        setOpacityOfTree(*child, opacity);
}

} // namespace

Ref<LocationObject> LocationObject::construct(DataBuffer& buffer, int version)
{
    const ObjectDescriptor* descriptor = ObjectsDB::sharedDB().findDescriptor(buffer.readUnsignedInt());
    auto object = LocationObjectsFactory::sharedFactory().objectFromDescriptor(descriptor);
    if (object)
        object->deserialize(buffer, version);
    return object;
}

LocationObject::LocationObject(const ObjectDescriptor& descriptor) : descriptor_(&descriptor)
{
    setCascadeColor(true);
    // During construction the virtual getPathForAngle resolves to this class's version. A subclass
    // that overrides it gets its own picture from the next updateSkin on.
    updateSkin();
}

void LocationObject::serialize(DataBuffer& buffer, int version) const
{
    buffer.writeInt(descriptor_->getID());
    buffer.writeByte(std::uint8_t(angle_));
    // Coordinates take one byte each and are read back as signed: -1 is written as 255 and returns
    // as -1. Values outside -128 to 127 would not survive the trip.
    buffer.writeByte(std::uint8_t(location_.x));
    buffer.writeByte(std::uint8_t(location_.y));
    if (version < kFirstVersionWithParameters)
        return;
    // Filled separately because the block's length is written ahead of its contents.
    DataBuffer block;
    block.writeInt(std::uint32_t(parameters_.size()));
    for (const auto& [key, value] : parameters_) {
        block.writeString(key);
        block.writeString(value);
    }
    buffer.writeInt(std::uint32_t(block.getSize()));
    buffer.writeBytes(block.getData());
}

void LocationObject::deserialize(DataBuffer& buffer, int version)
{
    const auto facing = RotationAngle(buffer.readByte());
    // A byte that is no known facing falls back to PlusY.
    angle_ = facing >= RotationAngle::PlusY && facing <= RotationAngle::MinusX ? facing : RotationAngle::PlusY;
    location_.x = std::int8_t(buffer.readByte());
    location_.y = std::int8_t(buffer.readByte());
    parameters_.clear();
    if (version >= kFirstVersionWithParameters) {
        buffer.readUnsignedInt(); // the length of the block
        buffer.repeat(buffer.readUnsignedInt(), [&] {
            // The key needs its own statement: in a single assignment the right-hand side is
            // evaluated first and would take the key as the value.
            const std::string key = buffer.readString();
            parameters_[key] = buffer.readString();
        });
    }
    updateSkin();
}

bool LocationObject::hangsOnWall() const
{
    const ObjectClass kind = getObjectClass();
    return kind == ObjectClass::Door || kind == ObjectClass::WallDecoration || kind == ObjectClass::Wallpaper;
}

std::uint32_t LocationObject::getSellPrice() const
{
    // Single precision on purpose: in double, a tenth of 10 coins would round up to 2.
    const float rate = descriptor_->getPriceType() == PriceType::Coins ? kSellShareOfCoins : kSellCoinsPerGem;
    const float coins = std::ceil(float(descriptor_->getPriceValue()) * rate);
    // The cap keeps the price within int, to which sellItemCallback casts it. It is compared in
    // double because float cannot hold INT32_MAX and rounds it up to 2147483648.
    return std::uint32_t(std::min<double>(coins, INT32_MAX));
}

std::string LocationObject::getTitleString() const
{
    return descriptor_->getName();
}

bool LocationObject::inOwnRestaurant()
{
    // Objects are also made for copies of a profile, before there is any world.
    return WorldController::isInitialized() && WorldController::sharedController().isOurRestaurant();
}

void LocationObject::setAngle(RotationAngle angle)
{
    angle_ = angle;
    updateSkin();
}

void LocationObject::rotate()
{
    setAngle(angle_ == RotationAngle::MinusX ? RotationAngle::PlusY : RotationAngle(int(angle_) + 1));
}

std::string LocationObject::getPathForAngle(RotationAngle angle) const
{
    return descriptor_->getLocalSkinImage(angle);
}

Ref<Sprite> LocationObject::spriteForAngle(RotationAngle angle) const
{
    const std::string path = getPathForAngle(angle);
    const bool mayMirror = angle == RotationAngle::PlusX || angle == RotationAngle::MinusX;
    auto sprite = Sprite::createOrEmpty(path);
    sprite->setAnchor(anchor::kBottom);
    // A facing with a picture of its own is drawn as it is; only one that borrows the PlusY
    // picture is flipped.
    sprite->setFlippedX(mayMirror && path == getPathForAngle(RotationAngle::PlusY));
    return sprite;
}

void LocationObject::updateSkin()
{
    const Ref<Sprite> old = std::exchange(skin_, spriteForAngle(angle_));
    addChild(skin_);
    if (old) {
        // Walks a copy, since removing a child changes the list being walked.
        for (const auto& child : std::vector(old->children())) {
            child->removeFromParent(false);
            skin_->addChild(child);
        }
        old->removeFromParent();
    }
    // The pulse ran on the old sprite, so a selected object needs it started again on the new one.
    if (selected_)
        startPulse();
}

// `slot` belongs to the caller and ends up null when `picture` is empty. The new sprite takes the
// skin's opacity, so a dish that appears on a ghosted object is ghosted too.
void LocationObject::showOnFoodAnchor(Ref<Sprite>& slot, const Picture& picture)
{
    if (slot)
        slot->removeFromParent();
    slot = nullptr;
    if (picture.empty())
        return;
    slot = Sprite::createOrEmpty(picture);
    slot->setPosition({float(descriptor_->getFoodAnchorX()), float(descriptor_->getFoodAnchorY())});
    slot->setOpacity(skin_->opacity());
    skin_->addChild(slot);
}

void LocationObject::setGhostMode(bool on)
{
    setOpacityOfTree(*skin_, on ? grid::kGhostOpacity : 255);
}

void LocationObject::Highlight()
{
    // Keeps it to one glow when called twice.
    RemoveHighlight();
    highlight_ = spriteForAngle(angle_);
    highlight_->setAnchor(anchor::kBottomLeft);
    highlight_->setBlend(Blend::Additive);
    highlight_->runAction(act::forever(act::sequence({act::fadeIn(kGlowFadeSeconds), act::fadeOut(kGlowFadeSeconds)})));
    skin_->addChild(highlight_);
}

void LocationObject::RemoveHighlight()
{
    if (const auto glow = std::exchange(highlight_, nullptr))
        glow->removeFromParent();
}

// Can be called repeatedly: the old effect goes first, and an object that is not golden ends up
// with none.
void LocationObject::setUpEffects()
{
    if (const auto old = std::exchange(effect_, nullptr))
        old->removeFromParent();
    const auto sparks = descriptor_->isGolden() ? ParticleEmitter::create("Golden.plist") : nullptr;
    if (!sparks)
        return;
    sparks->setSpace(ParticleEmitter::Space::Emitter);
    sparks->setScale(kEffectScale);
    sparks->setPosition({0, skin_->height() / 2});
    addChild(sparks, kEffectZ);
    effect_ = sparks;
}

} // namespace simmer
