/*
 * Connects the game screen's options button, its sliding panel and the cover to callbacks from the
 * shell; opening and closing call back first, then switch the cover and start the slide.
 */
#include "shell/options_panel.hpp"

namespace pellix::shell {
namespace {

constexpr stage::Point openPlace{560, 328};
// Only y differs from the open place, so the panel moves straight up and down.
constexpr stage::Point closedPlace{560, -540.15F};
constexpr std::chrono::milliseconds slideTime{500};

}  // namespace

void wireOptionsPanel(stage::Clip& screen, Music& music, OptionsActions actions) {
    using stage::Tap;
    stage::Clip& panel = screen["optionsPanel"];
    stage::Clip& cover = screen["stopPanel"];

    screen["options"].on(Tap::click, [&panel, &cover, opened = std::move(actions.opened)] {
        opened();
        cover.show();
        panel.slideTo(openPlace, slideTime);
    });
    panel["closeOp"].on(Tap::click, [&panel, &cover, closed = std::move(actions.closed)] {
        closed();
        cover.hide();
        // A slide starts from wherever the panel is now, so closing it halfway through opening
        // turns it round without a jump.
        panel.slideTo(closedPlace, slideTime);
    });
    panel["menuBtn"].on(Tap::click, std::move(actions.menu));
    panel["levelSelectBtn"].on(Tap::click, std::move(actions.levelSelect));
    panel["walk_mc"].on(Tap::click, std::move(actions.walkthrough));
    music.wireToggle(panel["sound"]);
}

}  // namespace pellix::shell
