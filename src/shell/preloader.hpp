#pragma once

#include <functional>

#include "stage/clip.hpp"

namespace pellix::shell {

/// The loading screen. A counter follows the loaded percentage by at most one a frame; a second after it
/// reaches 100 the screen is done.
class PreloaderClass : public stage::Behaviour {
public:
    PreloaderClass(stage::Clip& clip, std::function<double()> loadedFraction, std::function<void()> done);

private:
    void loadStep();

    stage::Clip& clip_;
    std::function<double()> loadedFraction_;
    std::function<void()> done_;
    stage::Timer stepping_;
    long loadedval_ = 0;
};

}  // namespace pellix::shell
