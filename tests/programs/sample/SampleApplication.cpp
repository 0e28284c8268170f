/*
 * Builds a one-scene game that prints an EVENT line for what is done to it, so that a driver can
 * follow it from outside. The application sets up the stage and resources, then shows the scene.
 * The scene reports buttons, touches and typing, and the application reports launch, background
 * and foreground.
 */
#include "programs/sample/SampleApplication.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/DialogView.h"

namespace simmer::test {
namespace {

constexpr int kRows = 20;
constexpr float kRowHeight = 50;
// At 44 high, a button leaves 6 of a 50-high row free.
constexpr Size kButtonSize{200, 44};

void addTitledButton(Node* parent, const std::string& title, Vec2 position, Callback action = {})
{
    const auto button = place(parent, Button::create(block("GreenRoundedRect")), position);
    button->setNineSlice(true);
    button->setSize(kButtonSize);
    button->setTitle({"Helvetica", 20}, title);
    // Captures by value, because the parameters are gone by the time of a tap.
    onTap(button, [=] {
        // Printed ahead of the action, so the line comes out before a dialog opens or the game
        // quits. The list rows have no action and only print.
        printLine("EVENT pressed {}", title);
        if (action)
            action();
    });
}

class SampleScene : public Scene {
public:
    SampleScene()
    {
        addChild(ColorLayer::create({{0, 0, 255}}, size()));
        addTitledButton(this, "Open dialog", {200, 600}, [this] { SuccessView::create("Well done")->show(this); });
        addTitledButton(this, "Quit", {200, 100}, [] { Stage::get().requestQuit(); });

        field_ = place(this, TextField::create({"QlassikBold.ttf", 20}, {300, 60}, "Your name"), {512, 600});
        field_->setBackground(block("TextBoxArea"));
        field_->setTextColor(kBlack);
        field_->setMultiline(true);

        const auto list = place(this, ScrollView::create({200, 300}), {700, 100});
        // 20 rows of 50 make 1000 units of content in a view 300 high, so most rows need scrolling
        // to be seen.
        list->setContentExtent({200, kRows * kRowHeight});
        for (int row = 0; row < kRows; ++row)
            addTitledButton(list, fmt::format("Row {}", row), {100, (kRows - row - 0.5f) * kRowHeight});

        setMultiTouchListener([this](TouchPhase phase, Touches touches) { report(phase, touches); });
        scheduleUpdate();
    }

    void update(float) override
    {
        // Stores the current text and compares it with the one before, so a line appears only in a
        // frame where the text changed. Several keys within one frame give one line.
        if (std::exchange(typed_, field_->text()) != field_->text())
            printLine("EVENT typed {}", typed_);
    }

private:
    void report(TouchPhase phase, Touches touches) const
    {
        // Moves are not reported; the figures below are those at the end of the touch.
        if (phase != TouchPhase::Ended)
            return;
        const Touch& first = touches.front();
        const Touch& last = touches.back();
        // One finger gives its place; more give the distance between the first and last finger
        // relative to where they started, so 100 grown to 150 prints 1.50.
        if (touches.size() == 1)
            printLine("EVENT touched {:.0f} {:.0f}", first.location.x, first.location.y);
        else
            printLine("EVENT pinched {:.2f}",
                      first.location.distanceTo(last.location) / first.startLocation.distanceTo(last.startLocation));
    }

    Ref<TextField> field_;
    std::string typed_;
};

class SampleApplication : public Application {
public:
    bool didLaunch() override
    {
        // Laid out, as the game is, for shapes from 4:3 to 2:1.
        Stage::get().setDesignWidth(1024, {1024.0f / 768, 2});
        // The search paths and the atlas come before the scene, whose constructor already asks for
        // fonts and pictures.
        assets::setSearchPaths({"Fonts", "Screens/NotRetina"});
        textures::addAtlas("Interface/ModernUI.plist");
        Stage::get().replaceScene(make<SampleScene>());
        Stage::get().post([] { printLine("EVENT running"); });
        return true;
    }

    void didEnterBackground() override
    {
        Stage::get().pause();
        // Kept for the return: left at 100 and back at 130 prints "30 s".
        leftAt_ = deviceClock::now();
        printLine("EVENT background");
    }

    void willEnterForeground() override
    {
        Stage::get().resume();
        printLine("EVENT foreground after {:.0f} s", deviceClock::now() - leftAt_);
    }

private:
    // Clock reading in seconds when the game last went to the background.
    double leftAt_ = 0;
};

} // namespace

std::unique_ptr<Application> makeSampleApplication()
{
    return std::make_unique<SampleApplication>();
}

} // namespace simmer::test
