/*
 * Feeds made-up SDL events to Input and checks what the player is taken to have done. outcomeOf()
 * builds a stage with one button, has each reaction append a word to a log, and returns the log,
 * so that a case is a list of events and the words they should give.
 */
#include "platform/input.hpp"

#include <gtest/gtest.h>

namespace pellix::platform {
namespace {

using namespace stage;

/// The window is half the stage's width and twice its height; the button fills the stage's last quarter.
constexpr Size window{640, 1440};

// The window point (330, 730) is (660, 365) on the stage, just inside the button's corner at (640,
// 360). Without the scaling it would miss the button.
SDL_Event mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    return {.button = {.type = type, .which = which, .button = button, .x = 330, .y = 730}};
}

// A finger's place is a fraction of the window: 0.75 is (960, 540) on the stage, on the button,
// and 0.1 is (128, 72), off it.
SDL_Event finger(Uint32 type, SDL_FingerID id, float place = 0.75F) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = place, .y = place}};
}

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event focus(bool gained) {
    const Uint8 change = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

std::string outcomeOf(const std::vector<SDL_Event>& events) {
    // Declared before the stage and the input, so that it outlives the handlers that refer to it.
    std::string log;
    const auto logs = [&log](const char* word) { return [&log, word] { log += word; }; };
    Stage stage(std::make_shared<Symbol>(), {});
    Clip& button =
        stage.root().add(std::make_shared<Symbol>(Symbol{.layers = {{Area{{640, 360, 640, 360}}}}}));
    button.on(Tap::press, logs("press "));
    button.on(Tap::click, logs("click "));
    Input input(stage, {logs("back "), logs("activate "), logs("deactivate ")});
    for (const SDL_Event& event : events) input.handle(event, window);
    return log;
}

TEST(Input, EachActOfThePlayerCountsOnce) {
    constexpr auto down = SDL_MOUSEBUTTONDOWN, up = SDL_MOUSEBUTTONUP, on = SDL_FINGERDOWN,
                   off = SDL_FINGERUP;
    // SDL can report a touch as a mouse event too, marked SDL_TOUCH_MOUSEID, and the pair must
    // count once. While one finger is down a second is ignored, but losing the focus forgets a
    // finger that has not lifted. Losing the focus and then entering the background logs one
    // deactivation, and the way back one activation.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        const char* outcome;
    } cases[] = {
        {"a click", {mouse(down), mouse(up)}, "press click "},
        {"the right button", {mouse(down, SDL_BUTTON_RIGHT), mouse(up, SDL_BUTTON_RIGHT)}, ""},
        {"a touch and its echo",
         {mouse(down, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), finger(on, 1),
          mouse(up, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), finger(off, 1)},
         "press click "},
        {"a second finger", {finger(on, 1, 0.1F), finger(on, 2), finger(off, 2), finger(off, 1, 0.1F)}, ""},
        {"one finger after another",
         {finger(on, 1), finger(off, 1, 0.1F), finger(on, 2), finger(off, 2)},
         "press press click "},
        {"a finger that never lifts",
         {finger(on, 1), focus(false), focus(true), finger(on, 2), finger(off, 2)},
         "press deactivate activate press click "},
        {"keys", {key(SDLK_ESCAPE), key(SDLK_ESCAPE, 1), key(SDLK_a), key(SDLK_AC_BACK)}, "back back "},
        {"the background",
         {focus(true),
          focus(false),
          {SDL_APP_WILLENTERBACKGROUND},
          {SDL_APP_DIDENTERFOREGROUND},
          focus(true)},
         "deactivate activate "},
    };
    for (const auto& [what, events, outcome] : cases) EXPECT_EQ(outcomeOf(events), outcome) << what;
}

}  // namespace
}  // namespace pellix::platform
