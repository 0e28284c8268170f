/*
 * Drives buttons, sliders and text fields with simulated touches and keys, then checks what they
 * draw, report or hold. The fixture writes plain coloured pictures into a temporary folder and
 * makes it the asset search path, so a single pixel tells which picture is showing. Controls are
 * put at one fixed point of an empty scene, and the positions that the tests touch or read are
 * worked out from there.
 */
#include "engine/Assets.h"
#include "engine/Input.h"
#include "engine/Snapshot.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "support/Folders.h"
#include "support/Screen.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;

constexpr Rgba kRed{{255, 0, 0}};
constexpr Rgba kGreen{{0, 255, 0}};
constexpr Rgba kBlue{{0, 0, 255}};
constexpr Vec2 kMiddle{200, 200};

class ControlsTest : public testing::Test {
protected:
    ControlsTest()
    {
        for (const auto& [name, color] : {std::pair{"red.png", kRed}, {"green.png", kGreen}, {"blue.png", kBlue}})
            EXPECT_TRUE(Image::filled(30, 30, color).save(folder / name));
        assets::setSearchPaths({folder.path()});
    }

    template <class T>
    Ref<T> show(Ref<T> node)
    {
        node->setPosition(kMiddle);
        scene.addChild(node);
        return node;
    }

    // The row y = 200 runs through the middle of whatever show() has placed.
    Rgba drawnAt(int x) { return snapshot(scene, {400, 400}).value().at(x, 200); }

    TempFolder folder;
    Scene& scene = runEmptyScene();
};

TEST_F(ControlsTest, AButtonShowsThePictureOfItsState)
{
    const auto button = show(Button::create("red.png", "green.png"));
    EXPECT_EQ(button->size(), (Size{30, 30}));
    input::touch(TouchPhase::Began, kMiddle);
    EXPECT_EQ(drawnAt(200), kGreen);
    // The finger is still down but has left the button, so the normal picture returns before any
    // release.
    input::touch(TouchPhase::Moved, Vec2{});
    EXPECT_EQ(drawnAt(200), kRed);

    button->setEnabled(false);
    const Color greyed = drawnAt(200).color;
    EXPECT_TRUE(greyed.r > 0 && greyed.r == greyed.g && greyed.g == greyed.b);
    button->setDisabledPicture("blue.png");
    EXPECT_EQ(drawnAt(200), kBlue);
}

TEST_F(ControlsTest, AnEnlargedButtonStretchesOnlyAsANineSlice)
{
    const auto button = show(Button::create("red.png"));
    const auto icon = Button::create("blue.png");
    icon->setPosition({50, 15});
    button->addChild(icon);
    // The button now spans x from 150 to 250, but its 30-wide picture ends at 215. So x = 240
    // stays empty until the nine-slice stretches the picture. The icon at {50, 15} is the middle
    // of the new size.
    button->setSize({100, 30});
    EXPECT_EQ(drawnAt(240).alpha, 0);

    button->setNineSlice(true);
    EXPECT_EQ(drawnAt(240), kRed);
    EXPECT_EQ(drawnAt(200), kBlue);
    button->removeAllChildren();
    EXPECT_EQ(drawnAt(200), kRed);
}

TEST_F(ControlsTest, ASliderReportsWholeValuesButNotThoseSetFromCode)
{
    const auto slider = show(Slider::create("red.png", "green.png", {200, 10}));
    std::vector<int> reported;
    slider->setChangeHandler([&](int value) { reported.push_back(value); });
    slider->setValue(50);
    // Lowering the maximum pulls the value from 50 down to 4. Neither this nor setValue() may
    // reach the handler.
    slider->setMaximum(4);
    EXPECT_EQ(slider->value(), 4);

    drag({310, 212}, {0, 212}); // by the knob, beside the track
    // The track runs from x = 100 to 300, so with a maximum of 4 each value takes 50 points: (160
    // - 100) / 50 = 1.2, which gives 1.
    tap({160, 200});
    EXPECT_THAT(reported, ElementsAre(3, 2, 1, 0, 1));

    slider->setMaximum(0);
    tap({290, 200});
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(ControlsTest, ATextFieldCountsCharactersAndKeepsOutControlCodes)
{
    const auto field = show(TextField::create({"Helvetica", 16}, {200, 30}, "Name"));
    field->setMaxLength(4);
    EXPECT_FALSE(input::typeText("x"));
    tap("Name");
    // The tab and line break are dropped, the invalid byte becomes U+FFFD, and b is cut off as the
    // fifth character. The literal is split because a and b are hex digits and would otherwise
    // belong to the \xff escape.
    input::typeText("é\t\n🍮\xff"
                    "ab");
    EXPECT_EQ(field->text(), "é🍮\uFFFDa");
    // Each press removes a whole character, however many bytes it takes, so three presses leave
    // just the é.
    for (int times = 0; times < 3; ++times)
        input::pressKey(input::Key::Backspace);
    EXPECT_THAT(visibleTexts(), ElementsAre("é"));

    field->setMultiline(true);
    input::pressKey(input::Key::Return);
    EXPECT_EQ(field->text(), "é\n");
}

TEST_F(ControlsTest, ATextFieldLosesTheKeyboard)
{
    // Each way gets a new field that has the focus and has already taken a letter. Muting the
    // parent comes last because the scene is shared and would stay muted for any way after it.
    const std::function<void(TextField&)> ways[] = {
        [](TextField&) {
            tap({500, 500});
        },
        [](TextField&) { input::pressKey(input::Key::Return); },
        [](TextField& field) { field.setEnabled(false); },
        [](TextField& field) { field.setVisible(false); },
        [](TextField& field) { field.removeFromParent(); },
        [](TextField& field) { field.parent()->setTouchesMuted(true); },
    };
    for (const auto& lose : ways) {
        SCOPED_TRACE(&lose - ways);
        const auto field = show(TextField::create({"Helvetica", 16}, {200, 30}));
        field->focus();
        EXPECT_TRUE(input::typeText("a"));
        lose(*field);
        EXPECT_FALSE(input::typeText("b"));
        EXPECT_EQ(field->text(), "a");
    }
}

} // namespace
} // namespace simmer::test
