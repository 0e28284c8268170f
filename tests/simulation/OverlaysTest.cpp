/*
 * Checks the bar of context buttons and the anchors that tie overlays to objects in the street.
 * fillBar() rebuilds the bar from nothing for the layout tests. The others watch who keeps whom
 * alive, and run a frame before they look so that removals can take effect.
 */
#include "Restaurant.h"

namespace simmer::test {
namespace {

class Overlays : public Restaurant {
protected:
    static void fillBar(int gemButtons)
    {
        bar().hideMenu();
        bar().SetTitle("Eggs");
        bar().addTrashItem(nullptr, {});
        bar().addSpacer({105, 81});
        while (gemButtons-- > 0)
            bar().addGemsItem("Finish", 1, nullptr, {});
    }

    static std::vector<float> buttonCenters()
    {
        std::vector<float> centers;
        for (const auto& button : bar().getButtons())
            centers.push_back(button->toWorld(button->size().center()).x);
        return centers;
    }

    static Vec2 titlePosition() { return bar().toWorld(find("Eggs")->position()); }
};

TEST_F(Overlays, GemButtonsExtendTheRowToTheRightAsFarAsThereIsRoom)
{
    fillBar(2);
    // The trash item and the spacer, 105 apart, are centred on 512; the gem buttons continue to
    // the right without shifting them.
    EXPECT_THAT(buttonCenters(), ElementsAre(459.5f, 564.5f, 669.5f, 774.5f));
    EXPECT_EQ(titlePosition(), (Vec2{512, 124}));

    bar().parent()->setSize({800, 600});
    presenter.buildModeOpen = true;
    fillBar(2);
    // Centred on 400, the row would start at 347.5; in this narrower window it moves 20 to the
    // left. With build mode open, the title also sits 100 higher.
    EXPECT_THAT(buttonCenters(), ElementsAre(327.5f, 432.5f, 537.5f, 642.5f));
    EXPECT_EQ(titlePosition(), (Vec2{400, 224}));

    bar().hideMenu();
    bar().SetTitle("Eggs");
    EXPECT_EQ(titlePosition(), (Vec2{400, 124}));
}

TEST_F(Overlays, OnlyHighlightedButtonsAnswerAndStayBright)
{
    constexpr Color kDim{127, 127, 127};
    bar().setCascadeColor(true);
    // Set before the buttons exist and kept through hideMenu(): after the second fillBar() the
    // trash item is disabled again.
    bar().highlightButtons(ContextButtonGems | ContextButtonPrepare);
    fillBar(1);
    bar().setColor(kDim);
    const auto look = [](ContextButtonType type) {
        return std::pair(bar().getButton(type)->isEnabled(), bar().getButton(type)->displayedColor());
    };
    EXPECT_EQ(look(ContextButtonTrash), std::pair(false, kDim));
    EXPECT_EQ(look(ContextButtonGems), std::pair(true, kWhite));
    fillBar(1);
    EXPECT_EQ(look(ContextButtonTrash), std::pair(false, kDim));
}

TEST_F(Overlays, TheBarKeepsItsTargetAliveUntilItIsHidden)
{
    // A Weak, since a Ref here would itself keep the radio alive.
    const Weak<LocationObject> radio = &put(kRadio, 0, 0);
    radio->showContextMenu();
    world().removeObject(radio);
    run();
    EXPECT_TRUE(radio);
    bar().hideMenu();
    run();
    EXPECT_FALSE(radio);
}

TEST_F(Overlays, AnAnchorFollowsItsObjectAndHidesDuringAVisit)
{
    LocationObject& radio = put(kRadio, 0, 0);
    OverlayAnchor& overlay = *radio.ensureOverlay("arrow");
    overlay.setPosition({0, 10});
    street->setPosition({-2000, -1500});
    street->setScale(2);
    run();
    EXPECT_EQ(overlay.toWorld({}), (Vec2{164, 454}));
    EXPECT_EQ(overlay.position(), (Vec2{0, 10}));

    visit();
    run();
    EXPECT_FALSE(overlay.isVisible());
    // No new anchor is handed out during a visit, so callers of ensureOverlay() must expect null.
    EXPECT_FALSE(radio.ensureOverlay("other"));
    goHome();
    run();
    EXPECT_TRUE(overlay.isVisible());
}

TEST_F(Overlays, AnchorAndHolderMayDieInEitherOrder)
{
    LocationObject& radio = put(kRadio, 0, 0);
    radio.ensureOverlay("first")->removeFromParent();
    run();
    EXPECT_FALSE(radio.findOverlay("first"));

    const Weak<OverlayAnchor> second = radio.ensureOverlay("second");
    int removals = 0;
    radio.setRemovedCallback([&](OverlayAnchorHolder*) { ++removals; });
    // Now the holder goes first: the anchor dies with it, and the callback comes once.
    world().removeObject(&radio);
    run();
    EXPECT_FALSE(second);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(OverlayAnchor::create(street));
}

} // namespace
} // namespace simmer::test
