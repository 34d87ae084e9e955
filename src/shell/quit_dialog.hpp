#pragma once

#include <functional>

#include "stage/clip.hpp"

namespace pellix::shell {

/// Asks whether to quit. It pauses nothing, and the screen around it stays live.
class QuitDialog {
public:
    QuitDialog(stage::Clip& dialog, std::function<void()> quit);

    void open();

private:
    stage::Clip& dialog_;
};

}  // namespace pellix::shell
