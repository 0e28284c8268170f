/*
 * Feeds hand-made SDL events to WindowInput and compares what reaches the stage's touch listener,
 * noted as text such as "B 0: 256 600" for phase, touch id and position in the design. Window
 * size, pixel density and shape vary, which pins down how window points become design points and
 * that the black bars take no input. The stage is shared, so the tests that change its size or
 * design width put 1024 by 768 back at the end.
 */
#include "engine/window/WindowInput.h"
#include "engine/Stage.h"
#include "engine/render/Renderer.h"
#include "support/Pictures.h"
#include "support/Screen.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;

class WindowInputTest : public testing::Test {
protected:
    WindowInputTest()
    {
        // The phase's number picks the letter, so "BMEC" must follow the order of TouchPhase. Only
        // the first touch of a call is noted.
        runEmptyScene().setMultiTouchListener([this](TouchPhase phase, Touches touches) {
            heard.push_back(fmt::format("{} {}: {:.0f} {:.0f}", "BMEC"[static_cast<int>(phase)], touches[0].id,
                                        touches[0].location.x, touches[0].location.y));
        });
    }

    WindowInput input;
    std::vector<std::string> heard;
};

TEST_F(WindowInputTest, AClickLandsOnTheSameSpotAtEveryScale)
{
    // All cases name the same design point, 256 from the left and 600 from the bottom. With 1424
    // points there is a bar of 200 at either side: 456 - 200 = 256. With 512 by 584 the bars are
    // 100 high: (184 - 100) * 2 = 168 from the top, and 768 - 168 = 600.
    const struct {
        Size window;
        float density;
        int x, y;
    } cases[] = {{{1024, 768}, 1, 256, 168},
                 {{1024, 768}, 2, 256, 168},
                 {{512, 384}, 2, 128, 84},
                 {{1424, 768}, 1, 456, 168},
                 {{512, 584}, 2, 128, 184}};
    for (const auto& [window, density, x, y] : cases) {
        // The second click is on a black bar, or outside.
        for (const auto& [clickX, clickY] : {std::pair{x, y}, {x > 256 ? 100 : -5, 50}})
            for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
                input.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = clickX, .y = clickY}}, window,
                             window * density);
        // Emptying heard here lets the next case start afresh. Two entries mean that neither the
        // press nor the release of the second click came through.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("B 0: 256 600", "E 0: 256 600")) << window.width;
    }
}

TEST_F(WindowInputTest, TheWheelTurnsOnlyOverThePicture)
{
    // Positions are in window points at any density. In the window 1280 wide the picture spans x
    // from 320 to 960, so 1200 is on a bar even at density 2. In the one 584 high it spans y from
    // 100 to 484, so 540 is on the lower bar.
    const struct {
        Size window;
        float density;
        int x, y;
        bool isOverPicture;
    } cases[] = {
        // Bars of 320 points at either side.
        {{1280, 320}, 1, 640, 160, true},
        {{1280, 320}, 1, 100, 160, false},
        {{1280, 320}, 2, 1200, 300, false},
        // Bars of 100 points above and below.
        {{512, 584}, 2, 128, 184, true},
        {{512, 584}, 2, 128, 50, false},
        {{512, 584}, 1, 300, 540, false},
    };
    Stage& stage = Stage::get();
    for (const auto& [window, density, x, y, isOverPicture] : cases) {
        stage.setPixelSize(window * density);
        // The second argument bounds the design's width to height, here 4:3 to 2:1. A window
        // beyond either bound gets the nearest shape, and bars fill the rest.
        stage.setDesignWidth(1024, {1024.0f / 768, 2});
        input.handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1, .mouseX = x, .mouseY = y}}, window,
                     window * density);
        EXPECT_EQ(!std::exchange(heard, {}).empty(), isOverPicture) << window.width << " " << x << " " << y;
    }
    stage.setPixelSize({1024, 768});
    stage.setDesignWidth(1024);
}

TEST_F(WindowInputTest, AWindowOutsideTheLaidOutShapesShowsTheNearestWithBars)
{
    // The design is 1024 wide and its height follows the window: 1024 * 720 / 1280 = 576. At 1366
    // by 768 the result is 575.7, so 576 also requires rounding. At 3840 by 1080 the picture is 2
    // * 1080 = 2160 wide, which leaves (3840 - 2160) / 2 = 840 for each bar.
    const struct {
        Size window;
        float designHeight;
        Rect picture;
    } cases[] = {
        // Shapes from 4:3 to 2:1 fill the window.
        {{1024, 768}, 768, {0, 0, 1024, 768}},
        {{2048, 1536}, 768, {0, 0, 2048, 1536}},
        {{1280, 720}, 576, {0, 0, 1280, 720}},
        {{1366, 768}, 576, {0, 0, 1366, 768}},
        {{2048, 1024}, 512, {0, 0, 2048, 1024}},
        // Wider ones get 2:1 between bars at the sides, taller ones 4:3 between bars above and below.
        {{1280, 320}, 512, {320, 0, 640, 320}},
        {{1900, 400}, 512, {550, 0, 800, 400}},
        {{3840, 1080}, 512, {840, 0, 2160, 1080}},
        {{768, 1024}, 768, {0, 224, 768, 576}},
        {{320, 4096}, 768, {0, 1928, 320, 240}},
    };
    Stage& stage = Stage::get();
    for (const auto& [window, designHeight, picture] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        stage.setPixelSize(window);
        stage.setDesignWidth(1024, {1024.0f / 768, 2});
        EXPECT_EQ(stage.designSize(), (Size{1024, designHeight}));
        EXPECT_EQ(renderer::letterbox(window), picture);

        // A quarter of the way into the picture is a quarter of the way into the design, whatever the bars.
        const int x = static_cast<int>(picture.x + picture.width / 4);
        // Mouse positions count from the top while the design counts from the bottom. At 1280 by
        // 720 this gives 720 - 0 - 180 = 540, and the listener must hear 576 / 4 = 144.
        const int y = static_cast<int>(window.height - picture.y - picture.height / 4);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            input.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}}, window, window);
        const std::string at = fmt::format("0: 256 {:.0f}", designHeight / 4);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("B " + at, "E " + at));
    }
    stage.setPixelSize({1024, 768});
    stage.setDesignWidth(1024);
}

TEST_F(WindowInputTest, EachFingerOnATouchScreenIsItsOwn)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    // SDL gives finger positions as fractions of the window, with y from the top. So 0.25 across
    // is 256 of 1024, and 0.25 down is 768 - 192 = 576.
    const auto send = [this](Uint32 type, SDL_FingerID finger, float x) {
        input.handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25f}}, {512, 384}, {1024, 768});
    };
    // These ids need more than 32 bits; cut to an int, both would be 0 and the fingers would
    // merge. They are heard as 1 and 2, and the second keeps its number after the first has
    // lifted.
    send(SDL_FINGERDOWN, 1LL << 40, 0.25f);
    send(SDL_FINGERDOWN, 1LL << 41, 0.5f);
    send(SDL_FINGERUP, 1LL << 40, 0.25f);
    send(SDL_FINGERMOTION, 1LL << 41, 0.75f);
    EXPECT_THAT(heard, ElementsAre("B 1: 256 576", "B 2: 512 576", "E 1: 256 576", "M 2: 768 576"));
    SDL_Quit();
}

} // namespace
} // namespace simmer::test
