#include "platform/frame_loop.hpp"

namespace pellix::platform {
namespace {

using namespace std::chrono;

/// On some desktops SDL keeps the screen awake only by a nudge each time that it looks for events.
constexpr seconds longestSleep{10};

}  // namespace

FrameLoop::FrameLoop(stage::Stage& stage, Window& window, Microphone& microphone, DeviceEvents device)
    : stage_(stage), window_(window), microphone_(microphone), input_(stage, std::move(device)) {
    show();
    epoch_ = Clock::now() - ceil<Clock::duration>(stage_.now());
}

void FrameLoop::step() {
    const auto awakener = sleep();
    stage_.advance(floor<stage::Duration>(Clock::now() - epoch_) - stage_.now());
    microphone_.deliver();
    if (awakener) handle(*awakener);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    show();
}

FrameLoop::Clock::time_point FrameLoop::nextChange() const {
    stage::Duration wait = stage_.timeToNextChange().value_or(longestSleep);
    wait = std::min<stage::Duration>(wait, microphone_.recording() ? Microphone::batchLength : longestSleep);
    return epoch_ + ceil<Clock::duration>(stage_.now() + wait);
}

std::optional<SDL_Event> FrameLoop::sleep() {
    const Clock::time_point wake = nextChange();
    for (auto now = Clock::now(); now < wake; now = Clock::now()) {
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(ceil<milliseconds>(wake - now).count()))) continue;
        // A mouse reports far more often than frames are due, and changes nothing but its cursor.
        if (event.type != SDL_MOUSEMOTION && event.type != SDL_FINGERMOTION) return event;
        handle(event);
        window_.showHand(input_.overButton());
    }
    return std::nullopt;
}

void FrameLoop::handle(const SDL_Event& event) {
    closed_ = closed_ || event.type == SDL_QUIT;
    window_.notice(event);
    input_.handle(event, window_.size());
}

void FrameLoop::show() {
    window_.show(stage::displayListOf(stage_.root()));
    window_.showHand(input_.overButton());
}

}  // namespace pellix::platform
