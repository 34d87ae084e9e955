#pragma once

#include <functional>

#include "stage/clip.hpp"

namespace pellix::shell {

/// The strip of level slots, two to a page, and the arrows that slide it.
class LevelSelect : public stage::Behaviour {
public:
    /// Opens on the page that holds slot `lev`.
    LevelSelect(stage::Clip& screen, int lev);

    /// Unlocks a slot. It shows its room's picture where the library has one.
    void openSlot(int slot, const stage::Library& library, std::function<void()> chosen);

private:
    void turn(int pages);
    void showArrows();

    stage::Clip& strip_;
    stage::Clip& toLower_;
    stage::Clip& toHigher_;
    int page_;  ///< From 0.
    bool sliding_ = false;
};

}  // namespace pellix::shell
