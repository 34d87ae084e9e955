#include "shell/quit_dialog.hpp"

namespace pellix::shell {
namespace {

constexpr stage::Point shownPlace{647, 381};
constexpr stage::Point awayPlace{647, 1500};
constexpr std::chrono::milliseconds fadeTime{700};

}  // namespace

QuitDialog::QuitDialog(stage::Clip& dialog, std::function<void()> quit) : dialog_(dialog) {
    dialog["yes_btn"].on(stage::Tap::press, std::move(quit));
    dialog["no_btn"].on(stage::Tap::press, [&dialog] {
        dialog.fadeTo(0, fadeTime, [&dialog] {
            dialog.hide();
            dialog.setPosition(awayPlace);
        });
    });
}

void QuitDialog::open() {
    dialog_.setAlpha(1);  // This also ends a fade, which would put the dialog away again.
    dialog_.show();
    dialog_.setPosition(shownPlace);
}

}  // namespace pellix::shell
