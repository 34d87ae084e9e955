/*
 * Translates SDL events into presses and releases on the stage and calls to the device handlers.
 * Mouse and finger events both end in touch(), which lets one pointer at a time act and holds it
 * in acting_ from press to release; setActive() clears that pointer when the program loses the
 * focus or goes to the background.
 */
#include "platform/input.hpp"

namespace pellix::platform {
namespace {

using stage::stageRect;

stage::Point toStage(int x, int y, Size window) {
    return {static_cast<float>(x) * stageRect.width / static_cast<float>(window.width),
            static_cast<float>(y) * stageRect.height / static_cast<float>(window.height)};
}

// Ignores the repeats of a held key, so one press goes back once.
bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.repeat == 0 && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

void Input::handle(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            mouse_ = toStage(event.motion.x, event.motion.y, window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL repeats each touch as a mouse event, and can repeat the mouse as a touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            touch({SDL_MOUSE_TOUCHID, 0}, event.type == SDL_MOUSEBUTTONDOWN,
                  toStage(event.button.x, event.button.y, window));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window from 0 to 1, so the window's
            // size is not needed.
            touch({event.tfinger.touchId, event.tfinger.fingerId}, event.type == SDL_FINGERDOWN,
                  {event.tfinger.x * stageRect.width, event.tfinger.y * stageRect.height});
            break;
        case SDL_KEYDOWN:
            if (isBackKey(event.key)) device_.back();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
            break;
        default:
            break;
    }
}

void Input::touch(Pointer pointer, bool down, stage::Point at) {
    // While one pointer is down, the presses and releases of others are dropped. A release with no
    // press on record does nothing either.
    if (acting_ && acting_ != pointer) return;
    if (down) {
        acting_ = pointer;
        stage_.press(at);
    } else if (std::exchange(acting_, std::nullopt)) {
        stage_.release(at);
    }
}

void Input::setActive(bool active) {
    // Going to the background also loses the focus, and the game is to hear of it once.
    if (std::exchange(active_, active) == active) return;
    if (active) {
        device_.activate();
    } else {
        // With the pointer forgotten, a release that arrives later is not passed to the stage.
        acting_.reset();
        stage_.abandonPress();
        device_.deactivate();
    }
}

}  // namespace pellix::platform
