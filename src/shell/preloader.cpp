/*
 * Steps a counter towards the loaded percentage once a frame, so even a package that is loaded at
 * once takes 100 frames, then calls done_ after a delay.
 */
#include "shell/preloader.hpp"

#include <cmath>

namespace pellix::shell {
namespace {

constexpr long complete = 100;
constexpr std::chrono::milliseconds handOverDelay{1000};

}  // namespace

PreloaderClass::PreloaderClass(stage::Clip& clip, std::function<double()> loadedFraction,
                               std::function<void()> done)
    : clip_(clip),
      loadedFraction_(std::move(loadedFraction)),
      done_(std::move(done)),
      stepping_(clip.every(stage::displayedFrame, [this] { loadStep(); })) {}

void PreloaderClass::loadStep() {
    if (std::lround(loadedFraction_() * complete) > loadedval_) ++loadedval_;
    if (loadedval_ < complete) return;
    // Without this, each further frame would schedule done_ again.
    clip_.cancel(stepping_);
    clip_.after(handOverDelay, done_);
}

}  // namespace pellix::shell
