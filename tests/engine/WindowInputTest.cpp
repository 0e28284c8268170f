#include "engine/window/WindowInput.h"
#include "support/Screen.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;

class WindowInputTest : public testing::Test {
protected:
    WindowInputTest()
    {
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
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("B 0: 256 600", "E 0: 256 600")) << window.width;
    }
}

TEST_F(WindowInputTest, EachFingerOnATouchScreenIsItsOwn)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    const auto send = [this](Uint32 type, SDL_FingerID finger, float x) {
        input.handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25f}}, {512, 384}, {1024, 768});
    };
    send(SDL_FINGERDOWN, 1LL << 40, 0.25f);
    send(SDL_FINGERDOWN, 1LL << 41, 0.5f);
    send(SDL_FINGERUP, 1LL << 40, 0.25f);
    send(SDL_FINGERMOTION, 1LL << 41, 0.75f);
    EXPECT_THAT(heard, ElementsAre("B 1: 256 576", "B 2: 512 576", "E 1: 256 576", "M 2: 768 576"));
    SDL_Quit();
}

} // namespace
} // namespace simmer::test
