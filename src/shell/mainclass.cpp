/*
 * Runs the game's screens from a single scene. Each frame that the scene reports goes to
 * enterScreen, which drops the pointers into the last screen, stops the timeline and wires the
 * buttons of the new one; those buttons, the level or the preloader then ask for the next frame.
 * lev_ carries the chosen level from the level select through play, score and walkthrough. On the
 * game screen the clock is attached first, and the level follows from a timer, out of the built-in
 * table or by download.
 */
#include "shell/mainclass.hpp"

#include <string>

#include "shell/level_select.hpp"
#include "shell/options_panel.hpp"
#include "shell/preloader.hpp"

namespace pellix::shell {
namespace {

using stage::Clip;
using stage::Tap;

/// The frames of the shell's scene.
enum Screen { loading = 1, passing, menu, levelSelect, gameScreen, levelScore, finalPage };

// Makes the level select open on the page of slots 7 and 8 after the play button.
constexpr int levelAfterPlay = 8;
constexpr std::chrono::milliseconds levelStartDelay{10};

}  // namespace

Mainclass::Mainclass(stage::Stage& stage, Services services)
    : root_(stage.root()),
      services_(std::move(services)),
      progress_(services_.store),
      music_(services_.sound),
      promotion_(services_.adverts, services_.rating),
      quitDialog_(root_["gamesClose_mc"], [this] {
          music_.stop();
          services_.exit();
      }) {
    root_["stopPanel"].hide();
    root_.onFrame([this](int frame) { enterScreen(frame); });
    Clip& preloader = root_["preloader"];
    preloader.attach<PreloaderClass>(preloader, services_.loadedFraction, [this] {
        root_.gotoFrame(passing);
        root_.play();
    });
}

void Mainclass::onActivate() {
    // False until the menu is first entered, so the music does not start over the preloader.
    if (followsLifecycle_) music_.play();
}

void Mainclass::onDeactivate() {
    if (followsLifecycle_) music_.stop();
}

void Mainclass::startClock() {
    // clock_ is null on every screen but the game's, where starting or stopping it means nothing.
    if (clock_) clock_->setStarted(true);
}

void Mainclass::stopClock() {
    if (clock_) clock_->setStarted(false);
}

void Mainclass::scoreFunc(int level) {
    // A score for some other level is still passed on, but must not stop the clock of the one in
    // play.
    if (level == lev_) stopClock();
    progress_.scoreFunc(level, lev_);
}

void Mainclass::hideOptions() {
    // Levels may call this through the host at any time; away from the game screen it does
    // nothing.
    if (root_.frame() == gameScreen) root_["options"].hide();
}

void Mainclass::coverOptions(bool covered) {
    if (root_.frame() == gameScreen) root_["ophide"].setVisible(covered);
}

void Mainclass::showLevelScore() {
    root_.gotoFrame(levelScore);
}

void Mainclass::enterScreen(int frame) {
    // Both point to things made for a visit to the game screen, so they are cleared before
    // anything else can use them.
    clock_ = nullptr;
    bgClip_ = nullptr;
    root_.stop();
    root_["stopPanel"].hide();
    switch (frame) {
        case menu:
            return enterMenu();
        case levelSelect:
            return enterLevelSelect();
        case gameScreen:
            return enterGameScreen();
        case levelScore:
            return enterLevelScore();
        case finalPage:
            return enterFinalPage();
        default:
            return;
    }
}

void Mainclass::enterMenu() {
    promotion_.mainAdCallFun(services_.settings);
    music_.play();
    music_.wireToggle(root_["sound1"]);
    followsLifecycle_ = true;
    root_["play_btn"].on(Tap::press, [this] {
        lev_ = levelAfterPlay;
        showScreen("levelpage");
    });
    wireRateButton();
    wireLink("social_btn", services_.settings.socialPage);
}

void Mainclass::enterLevelSelect() {
    // Attached to the strip's clip but given the root, because the arrows lie outside that clip.
    auto& select = root_["coml"].attach<LevelSelect>(root_, lev_);
    for (int slot = 1; slot <= progress_.selectCnt(); ++slot) {
        select.openSlot(slot, services_.library, [this, slot] {
            // Set before the change of screen, as the game screen picks the level by lev_.
            lev_ = slot;
            showScreen("addlevel");
        });
    }
    wireLink("more_btn", services_.settings.storePage);
}

void Mainclass::enterGameScreen() {
    Clip& gameArea = root_["cont_mc"];
    // Attached but not started: a built-in level calls startClock, and a downloaded one reports
    // through setRunning. Each tick counts for the level in lev_ at that moment.
    clock_ = &gameArea.attach<LevelClock>(gameArea, [this] { progress_.timerFunc(lev_); });
    gameArea.after(levelStartDelay, [this] { startFunc(); });
    root_["loader_mc"].hide();
    wireOptionsPanel(root_, music_,
                     {.opened =
                          [this] {
                              interAdFun();
                              // Pausing is kept apart from starting, so closing the panel cannot
                              // set off a clock that the level has not started.
                              clock_->setPaused(true);
                          },
                      .closed = [this] { clock_->setPaused(false); },
                      .menu = [this] { returnToMenu(); },
                      .levelSelect = [this] { showScreen("levelpage"); },
                      .walkthrough = [this] { openWalkthrough(); }});
}

void Mainclass::enterLevelScore() {
    root_["levelscore_txt"].setText(std::to_string(gameScore(lev_)));
    root_["nextbtnn"].on(Tap::press, [this] { showScreen("levelpage"); });
    wireRateButton();
    wireLink("more_btn", services_.settings.storePage);
}

void Mainclass::enterFinalPage() {
    root_["totaltime_mc"].setText(minutesAndSeconds(progress_.overallTime()));
    root_["totalscore_mc"].setText(std::to_string(progress_.overallScore()));
    root_["Again_btn"].on(Tap::press, [this] {
        progress_.reload();
        returnToMenu();
    });
    // From here on activation and deactivation leave the music alone, until the menu is entered
    // again.
    followsLifecycle_ = false;
    promotion_.rateFun();
    wireRateButton();
    wireLink("more_btn", services_.settings.storePage);
}

void Mainclass::startFunc() {
    coverOptions(false);
    // Levels above the last built-in one go to the download service and are not looked up in the
    // table.
    if (lev_ > lastBuiltInLevel) return startDownload();
    const auto level = services_.levels.find("level" + std::to_string(lev_));
    // A level missing from the table starts nothing, and bgClip_ stays null.
    if (level != services_.levels.end()) bgClip_ = &level->second(root_["cont_mc"], *this);
}

void Mainclass::startDownload() {
    Clip& indicator = root_["loader_mc"];
    indicator.show();
    services_.download({.level = lev_,
                        .gameArea = root_["cont_mc"],
                        .options = root_["options"],
                        .ophide = root_["ophide"],
                        .host = *this,
                        .showLevelScore = [this] { showLevelScore(); },
                        .setRunning =
                            [this, &indicator](bool running) {
                                // The indicator and the clock are opposites: running hides the one
                                // and starts the other, and a breakdown reverses both.
                                indicator.setVisible(!running);
                                // clock_ is used unchecked, so setRunning must not be called once
                                // the game screen has been left.
                                clock_->setStarted(running);
                            }});
}

void Mainclass::wireLink(std::string_view button, const std::string& address) {
    // The handler keeps its own copy of the address.
    root_[button].on(Tap::click, [this, address] { services_.links.open(address); });
}

void Mainclass::wireRateButton() {
    root_["Rate_mc"].on(Tap::click, [this] { promotion_.rateFun(); });
}

void Mainclass::openWalkthrough() {
    const auto& videos = services_.settings.walkthroughs;
    // A level without a walkthrough opens nothing.
    if (const auto video = videos.find(lev_); video != videos.end()) services_.links.open(video->second);
}

void Mainclass::returnToMenu() {
    // Stopped before the change of screen, because entering the menu calls play.
    music_.stop();
    showScreen("playPage");
}

}  // namespace pellix::shell
