#pragma once

#include "engine/Sprite.h"
#include "simulation/Grid.h"

#include <string>

namespace simmer {

class Cashbox;
class Chair;
class Table;

/// What a customer's body is doing.
enum class CharacterState { Standing = 1, Walking, Seated, Eating, StuckStanding = 6, StuckSeated };

/// The step of the visit that a customer is at.
enum class CharacterGoal { GoToCashbox = 1, FindTable, Order, Eat, Leave };

/// The thought bubble.
enum class CharacterMind { None, Waiting, Happy, Unhappy, InStuck = 5 };

/// A customer: it walks a tile a second, animates and shows its mind. CharactersController decides where it goes.
class Character : public Node {
public:
    struct FrameCounts {
        unsigned walk = 0;
        unsigned eat = 0;
    };

    /// The frames that the loaded atlases hold for a look. One that cannot eat does not exist.
    static FrameCounts countFrames(unsigned skin);
    static Ref<Character> create(unsigned skin, FrameCounts frameCounts);
    Character(unsigned skin, FrameCounts frameCounts);

    CharacterState getState() const { return state_; }
    bool isStuck() const { return state_ == CharacterState::StuckStanding || state_ == CharacterState::StuckSeated; }
    CharacterGoal getGoal() const { return goal_; }
    void setGoal(CharacterGoal goal) { goal_ = goal; }
    CharacterMind getMind() const { return mind_; }
    void setMind(CharacterMind mind);

    /// The tile it stands on or is stepping onto, and the one it is stepping off.
    Tile getLocation() const { return location_; }
    Tile getPreviousLocation() const { return previousLocation_; }
    void setLocation(Tile tile) { location_ = tile; }
    RotationAngle getAngle() const { return angle_; }
    void setAngle(RotationAngle angle) { angle_ = angle; }
    /// From its tile back to where it is drawn during a step.
    Vec2 getOffset() const;
    /// Null until its first update, and while the frame is missing.
    Sprite* getSkin() const { return sprite_; }

    /// Seconds since it last arrived, set off or got stuck.
    float getIdleTime() const { return idleTime_; }
    void resetIdleTime() { idleTime_ = 0; }
    bool isFastEating() const { return fastEating_; }
    void setFastEating(bool fast) { fastEating_ = fast; }

    /// Null once the desk has been sold or stored.
    Cashbox* getSelectedCashbox() const;
    void setSelectedCashbox(Cashbox* desk);
    Table* getReservedTable() const;
    /// Both release what was held before.
    void setReservedTable(Table* table);
    void setReservedChair(Chair* chair);
    void ReleaseAll();

    /// Ignores a path that leads nowhere.
    void walkTo(Path path);
    void stand();
    void seat();
    void eat();
    void stuck();

    void update(float dt) override;

private:
    void enterState(CharacterState state);
    void beginStep();
    void walk(float dt);
    void animate(float dt);
    void updateSkin();
    void showFrame(const std::string& name);
    void placeBubble();

    unsigned skin_;
    FrameCounts frameCounts_;
    CharacterState state_ = CharacterState::Standing;
    CharacterGoal goal_ = CharacterGoal::GoToCashbox;
    CharacterMind mind_ = CharacterMind::None;
    float idleTime_ = 0;
    bool fastEating_ = false;

    Tile location_;
    Tile previousLocation_;
    RotationAngle angle_ = RotationAngle::PlusY;
    Path path_;
    /// The node last reached.
    std::size_t pathIndex_ = 0;
    float stepProgress_ = 0;

    Weak<Cashbox> cashbox_;
    Weak<Table> table_;
    Weak<Chair> chair_;

    /// Everything that a frame's name is made of, so that no text is built while the frame stays.
    struct Frame {
        std::string_view animation;
        int artFacing = 0;
        unsigned index = 0;

        bool operator==(const Frame&) const = default;
    };
    Frame shownFrame_;
    unsigned frameIndex_ = 0;
    float animationTime_ = 0;
    Ref<Sprite> sprite_;
    Ref<Sprite> bubble_;
};

} // namespace simmer
