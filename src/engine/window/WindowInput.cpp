/*
 * Translates SDL events into touches, wheel turns, typed text and key presses for the engine.
 * handle() stores both window sizes first, because each position then passes through toDesign(),
 * which maps a fraction of the window to the stage's design coordinates by way of the letterboxed
 * picture. Mouse and touch screen meet in touch(), the mouse under a fixed id and each finger
 * under a number from a rising counter.
 */
#include "engine/window/WindowInput.h"

#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/TextField.h"

#include <SDL.h>

namespace simmer {
namespace {

// Fingers on the screen count from 1, because lastFinger_ is raised before it is used, so the
// mouse has 0 to itself.
constexpr int kMouseFinger = 0;

void pressKey(const SDL_Keysym& key)
{
    if (key.sym == SDLK_BACKSPACE) {
        input::pressKey(input::Key::Backspace);
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        input::pressKey(input::Key::Return);
    } else if (key.sym == SDLK_ESCAPE) {
        input::pressKey(input::Key::Escape);
    } else if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && TextField::focused()) {
        // The text is SDL's own allocation and has to go back through SDL_free().
        char* text = SDL_GetClipboardText();
        input::typeText(text);
        SDL_free(text);
    }
}

// Only the indirect types count as a pad; a device of unknown type is treated as a touch screen.
bool isTouchPad(SDL_TouchID device)
{
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

void WindowInput::handle(const SDL_Event& event, Size window, Size pixels)
{
    window_ = window;
    pixels_ = pixels;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, kMouseFinger,
                  pointerAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        touch(TouchPhase::Moved, kMouseFinger, pointerAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // A vertical turn wins. Only without one does a sideways turn count, with its sign
        // reversed: preciseX 1.5 and preciseY 0 turn the wheel by -1.5.
        if (const Vec2 location = pointerAt(event.wheel.mouseX, event.wheel.mouseY); isInPicture(location))
            input::turnWheel(location, event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX);
        break;
    case SDL_FINGERDOWN:
        screenTouch(TouchPhase::Began, event);
        break;
    case SDL_FINGERMOTION:
        screenTouch(TouchPhase::Moved, event);
        break;
    case SDL_FINGERUP:
        screenTouch(TouchPhase::Ended, event);
        break;
    case SDL_TEXTINPUT:
        input::typeText(event.text.text);
        break;
    case SDL_KEYDOWN:
        pressKey(event.key.keysym);
        break;
    default:
        break;
    }
}

void WindowInput::followFocus()
{
    // SDL's own state is compared with the focus, so text input starts or stops only on a change,
    // however often this runs.
    const bool wanted = TextField::focused() != nullptr;
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

// SDL counts y down from the top and the design counts it up, hence 1 - y. With a surface of 1600
// by 1000, a picture of 1600 by 900 at y 50 and a design of 800 by 450, the fraction (0.5, 0.25)
// gives x 400 and y (750 - 50) * 450 / 900 = 350.
Vec2 WindowInput::toDesign(Vec2 fraction) const
{
    const Rect picture = renderer::letterbox(pixels_);
    const Size design = Stage::get().designSize();
    return {(fraction.x * pixels_.width - picture.x) * design.width / picture.width,
            ((1 - fraction.y) * pixels_.height - picture.y) * design.height / picture.height};
}

// Event positions are in window units, so they are divided by window_ and not by pixels_: 400 of
// 800 units is 0.5, even where the surface is 1600 pixels wide.
Vec2 WindowInput::pointerAt(int x, int y) const
{
    return toDesign({static_cast<float>(x) / window_.width, static_cast<float>(y) / window_.height});
}

bool WindowInput::isInPicture(Vec2 location)
{
    return Rect::of({}, Stage::get().designSize()).contains(location);
}

// Only a beginning is filtered, so the engine can receive a move or an end whose beginning was
// dropped.
void WindowInput::touch(TouchPhase phase, int id, Vec2 location)
{
    // The black bars are not part of the game, though a drag may carry on over them.
    if (phase != TouchPhase::Began || isInPicture(location))
        input::touch(phase, location, id);
}

void WindowInput::screenTouch(TouchPhase phase, const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (isTouchPad(finger.touchId))
        return;
    // A finger that is already known keeps its number; the counter still rises, so numbers may be
    // skipped.
    if (phase == TouchPhase::Began)
        fingers_.try_emplace(finger.fingerId, ++lastFinger_);
    // A finger whose beginning was not seen here has no number, and its moves and end are dropped.
    const auto known = fingers_.find(finger.fingerId);
    if (known == fingers_.end())
        return;
    // The number is read from the map entry, so the entry may go only after this call.
    touch(phase, known->second, toDesign({finger.x, finger.y}));
    if (phase == TouchPhase::Ended)
        fingers_.erase(known);
}

} // namespace simmer
