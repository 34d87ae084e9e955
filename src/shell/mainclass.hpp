#pragma once

#include <string_view>

#include "engine/host.hpp"
#include "shell/level_clock.hpp"
#include "shell/music.hpp"
#include "shell/progress.hpp"
#include "shell/promotion.hpp"
#include "shell/quit_dialog.hpp"
#include "shell/services.hpp"
#include "stage/stage.hpp"

namespace pellix::shell {

/// The scene whose frames are the screens, and which the stage must have as its root.
inline constexpr std::string_view shellScene = "shell";

/// The shell: everything that outlives a level, and the script of each screen.
class Mainclass : public engine::Host {
public:
    Mainclass(stage::Stage& stage, Services services);
    Mainclass(const Mainclass&) = delete;
    Mainclass& operator=(const Mainclass&) = delete;

    // The device's events
    void handleBackKey() { quitDialog_.open(); }
    void onActivate();
    void onDeactivate();

    /// The scene of the built-in level being played; null where there is none.
    stage::Clip* bgClip() const { return bgClip_; }
    /// The number of the chosen level.
    int lev() const { return lev_; }
    int timeCount(int level) const { return progress_.timeCount(level); }
    int gameScore(int level) const { return progress_.gameScore(level); }
    int interstitialRequests() const { return promotion_.interstitialRequests(); }

    // What a level asks for. Off the game screen, what concerns that screen does nothing.
    void startClock() override;
    void stopClock() override;
    void scoreFunc(int level) override;
    void incFunc() override { progress_.incFunc(lev_); }
    void interAdFun() override { promotion_.interAdFun(); }
    void hideOptions() override;
    void coverOptions(bool covered) override;
    void showScreen(std::string_view label) override { root_.gotoLabel(label); }
    /// The chosen level's score, on the one screen that has no label.
    void showLevelScore();

private:
    void enterScreen(int frame);
    void enterMenu();
    void enterLevelSelect();
    void enterGameScreen();
    void enterLevelScore();
    void enterFinalPage();

    void startFunc();
    void startDownload();
    void wireLink(std::string_view button, const std::string& address);
    void wireRateButton();
    void openWalkthrough();
    void returnToMenu();

    stage::Clip& root_;
    Services services_;
    Progress progress_;
    Music music_;
    Promotion promotion_;
    QuitDialog quitDialog_;
    int lev_ = lastBuiltInLevel + 1;
    bool followsLifecycle_ = false;

    // Both belong to the game screen, and are null off it.
    LevelClock* clock_ = nullptr;
    stage::Clip* bgClip_ = nullptr;
};

}  // namespace pellix::shell
