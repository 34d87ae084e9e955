/*
 * Drives the display tree by time and taps. Whatever runs timed tasks or tap handlers ends in
 * `sweep`, because `discard` only retires a clip and parks it; the clip is destroyed once the
 * handlers have returned. `forget` drops the timers and the press that still point at a clip.
 */
#include "stage/stage.hpp"

#include <utility>

#include "stage/targets.hpp"

namespace pellix::stage {

Stage::Stage(std::shared_ptr<const Symbol> root, FaultHandler onFault)
    : onFault_(std::move(onFault)),
      standIn_(std::make_unique<Clip>(*this, nullptr, std::make_shared<Symbol>(), "")),
      root_(std::make_unique<Clip>(*this, nullptr, std::move(root), "")) {
    standIn_->retire();
}

Stage::~Stage() {
    root_->retire();
    sweep();
}

void Stage::advance(Duration elapsed) {
    // Fixed up front, since each task moves the clock.
    const Duration limit = now() + elapsed;
    while (timeline_.runNext(limit)) sweep();
    sweep();
}

std::optional<Duration> Stage::timeToNextChange() const {
    const auto due = timeline_.nextUrgentTime();
    return due ? std::optional{*due - now()} : std::nullopt;
}

void Stage::press(Point at) {
    pressed_ = targetAt(targetsOf(*root_), at);
    if (pressed_) dispatch(*pressed_, Tap::press);
}

void Stage::release(Point at) {
    // Cleared before dispatching, so one press gives at most one click. A finger that slid to
    // another target gives none.
    Clip* const pressed = std::exchange(pressed_, nullptr);
    if (pressed && pressed == targetAt(targetsOf(*root_), at)) dispatch(*pressed, Tap::click);
}

bool Stage::showsHandAt(Point at) const {
    const Clip* target = targetAt(targetsOf(*root_), at);
    return target != nullptr && target->isButton();
}

void Stage::dispatch(Clip& target, Tap tap) {
    // Parents can still be read on the way up, even if a handler discards one of them.
    for (Clip* clip = &target; clip; clip = clip->parent()) clip->handle(tap);
    sweep();
}

void Stage::discard(std::unique_ptr<Clip> clip) {
    clip->retire();
    discarded_.push_back(std::move(clip));
}

void Stage::forget(const Clip& clip) {
    timeline_.cancelAllOf(&clip);
    if (pressed_ == &clip) pressed_ = nullptr;
}

void Stage::sweep() {
    // Oldest first: a clip is never discarded after the one around it, so its ancestors outlive it.
    for (auto& clip : std::exchange(discarded_, {})) clip.reset();
}

}  // namespace pellix::stage
