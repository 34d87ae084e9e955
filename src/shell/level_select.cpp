/*
 * Moves a strip of level slots sideways, one page at a time, by giving it a fixed position for
 * each page. page_ is the page shown or being slid to, and the arrows are shown or hidden to match
 * it. Slots do nothing until openSlot gives them a press handler.
 */
#include "shell/level_select.hpp"

#include <array>
#include <string>

namespace pellix::shell {
namespace {

constexpr int slotsPerPage = 2;
constexpr std::array<float, 7> pageX{60, -1000, -2000, -3000, -4000, -5000, -6000};
constexpr int lastPage = pageX.size() - 1;
constexpr float stripY = -24.9F;
constexpr std::chrono::seconds slideTime{1};
constexpr int openFrame = 2;

// Slot 8 lies on page (8 - 1) / 2 = 3, which puts the strip at x = -3000. A page outside 0 to 6
// makes at throw.
stage::Point placeOf(int page) {
    return {pageX.at(page), stripY};
}

}  // namespace

// The arrows are named for the way that the strip moves, which is opposite to the way that they point.
LevelSelect::LevelSelect(stage::Clip& screen, int lev)
    : strip_(screen["coml.comlevel"]),
      toLower_(screen["nextlevel"]),
      toHigher_(screen["prevlevel"]),
      page_((lev - 1) / slotsPerPage) {
    strip_.setPosition(placeOf(page_));
    showArrows();
    toLower_.on(stage::Tap::press, [this] { turn(-1); });
    toHigher_.on(stage::Tap::press, [this] { turn(1); });
}

void LevelSelect::openSlot(int slot, const stage::Library& library, std::function<void()> chosen) {
    const std::string number = std::to_string(slot);
    stage::Clip& clip = strip_["levl" + number];
    clip.gotoFrame(openFrame);
    clip.on(stage::Tap::press, std::move(chosen));
    // Without a picture in the library the slot still opens, with its mount left as drawn.
    if (auto picture = library.symbol("level" + number + ".picture")) {
        clip["mount"].add(std::move(picture), "picture");
    }
}

void LevelSelect::turn(int pages) {
    // Presses during a slide are dropped, not queued.
    if (sliding_) return;
    sliding_ = true;
    // No range check here: hiding the arrow at either end is what keeps page_ within pageX.
    page_ += pages;
    showArrows();
    strip_.slideTo(placeOf(page_), slideTime, [this] { sliding_ = false; });
}

void LevelSelect::showArrows() {
    toLower_.setVisible(page_ > 0);
    toHigher_.setVisible(page_ < lastPage);
}

}  // namespace pellix::shell
