#pragma once

#include "engine/Sprite.h"
#include "engine/widgets/Widget.h"
#include "model/catalogue/ObjectsDB.h"
#include "simulation/Grid.h"
#include "simulation/overlays/OverlayAnchor.h"

#include <cstdint>
#include <map>
#include <string>

namespace simmer {

class DataBuffer;
class Label;

/// Anything that stands or hangs in a restaurant: it shows its catalogue picture, knows its place, fills the action
/// bar when selected and is one record of the player's profile.
class LocationObject : public Node, public OverlayAnchorHolder {
public:
    /// Reads one record. Null when the catalogue lacks its id or makes no object of it.
    static Ref<LocationObject> construct(DataBuffer& buffer, int version);
    explicit LocationObject(const ObjectDescriptor& descriptor);

    virtual void serialize(DataBuffer& buffer, int version) const;
    /// Reads what follows the id.
    virtual void deserialize(DataBuffer& buffer, int version);

    const ObjectDescriptor* getDescriptor() const { return descriptor_; }
    ObjectClass getObjectClass() const { return descriptor_->getClass(); }
    /// Doors, wall decorations and wallpapers.
    bool hangsOnWall() const;
    std::uint32_t getSellPrice() const;

    int getX() const { return location_.x; }
    int getY() const { return location_.y; }
    Tile getLocation() const { return location_; }
    /// Only notes the place; the world controller moves the node.
    void setLocation(int x, int y) { location_ = {x, y}; }
    RotationAngle getAngle() const { return angle_; }
    void setAngle(RotationAngle angle);
    void rotate();

    // Look.

    /// Never null.
    Sprite* getSkin() const { return skin_; }
    virtual std::string getPathForAngle(RotationAngle angle) const;
    /// Facings 2 and 4 are mirrored when they share the picture of facing 1.
    Ref<Sprite> spriteForAngle(RotationAngle angle) const;
    void updateSkin();
    void setGhostMode(bool on);
    /// The tutorial's glow.
    void Highlight();
    void RemoveHighlight();
    void setUpEffects();
    /// `point` is in world space. A precise test misses where the picture and its dish are transparent.
    bool containsPoint(Vec2 point, bool precise) const;

    // Selection and the build mode.

    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// Armed by a first tap, so that the next one buys or places it.
    void setReadyToBuy(bool ready);
    bool isReadyToBuy() const { return readyToBuy_; }
    /// An object that the build mode handles shows no action bar.
    void setDesignMode(bool on) { designMode_ = on; }
    /// Held by a customer.
    void setReserve(bool reserved) { reserved_ = reserved; }
    bool isReserved() const { return reserved_; }

    /// The row of store, rotate and sell.
    void showContextMenu();
    /// The tap on an object that is already selected.
    virtual void performAction() {}
    virtual bool canRotate() const { return true; }
    virtual bool canBeSold() const { return true; }
    virtual bool canBeStored() const { return true; }
    virtual bool canMove() const { return true; }

    virtual std::string getTitleString() const;
    /// The status line over a selected object.
    virtual std::string getSubtitleString() const { return {}; }
    /// What the next tap does, shown under an armed object.
    virtual std::string getHintString() const;
    /// A long job shows a timer bar under the status line; its progress runs from 0 to 1.
    virtual bool isLongTimeProgress() const { return false; }
    virtual float getLongTimeProgress() const { return 0; }
    virtual bool isShortTimeProgress() const { return false; }

    void update(float dt) override;

protected:
    static bool inOwnRestaurant();
    /// An action-bar handler that clicks when touched and acts when released.
    static Widget::TouchHandler barHandler(std::function<void()> action);

    bool isInDesignMode() const { return designMode_; }
    /// Storing or selling the object would destroy food.
    virtual bool holdsDish() const { return false; }
    /// Takes `slot` off the skin and, unless `picture` is empty, puts that at the food anchor instead.
    void showOnFoodAnchor(Ref<Sprite>& slot, const Picture& picture);
    void askToTrash(const std::string& dishPicture, std::function<void()> onYes);

private:
    void startPulse();
    void storeButtonPressed();
    void rotateButtonPressed();
    void sellButtonPressed();
    void sellItemCallback();

    void updateTitleOverlay();
    void updateTimerBar(OverlayAnchor& overlay);
    void updateHintOverlay();

    const ObjectDescriptor* descriptor_;
    Tile location_;
    RotationAngle angle_ = RotationAngle::PlusY;
    bool selected_ = false;
    bool readyToBuy_ = false;
    bool designMode_ = false;
    bool reserved_ = false;
    /// Carried by the record and never looked at.
    std::map<std::string, std::string> parameters_;

    Ref<Sprite> skin_;
    Ref<Sprite> highlight_;
    Ref<Node> effect_;
    Weak<Label> statusLabel_;
    Weak<Label> hintLabel_;
    Weak<ProgressBar> timerBar_;
};

/// Gives a kind of object its `create`, which is null for an id that the catalogue lacks.
template <class Kind>
class LocationObjectOf : public LocationObject {
public:
    using LocationObject::LocationObject;

    static Ref<Kind> create(std::uint32_t id)
    {
        const ObjectDescriptor* descriptor = ObjectsDB::sharedDB().findDescriptor(id);
        return descriptor ? make<Kind>(*descriptor) : nullptr;
    }
};

} // namespace simmer
