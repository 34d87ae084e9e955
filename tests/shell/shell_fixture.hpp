/*
 * Provides the base for tests that run the whole shell without a real device. The fixture itself
 * acts as the sound and link services and records what the game asks of them. A test may first
 * change settings or loaded, then launches, and from there moves by tapping named buttons and
 * advancing the stage's time. Launching again starts a new run on the same data folder, which is
 * how stored results are tested.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "package/package.hpp"
#include "stage/targets.hpp"
#include "support/temp_folder.hpp"

namespace pellix::shell {

using namespace std::chrono_literals;

/// The real shell on its real screens, with empty rooms that do nothing but start their clock.
class ShellTest : public testing::Test, public ports::Sound, public ports::Links {
protected:
    void playMusic() override {
        // Sets the flag and checks its former value in one step, so starting music that already
        // plays fails the test.
        EXPECT_FALSE(std::exchange(musicPlays, true)) << "a second copy of the music";
    }
    void stopAll() override { musicPlays = false; }
    void open(const std::string& address) override { opened.push_back(address); }

    /// Begins a run, on the loading screen.
    void launch() {
        engine::LevelTable rooms;
        for (int level = 1; level <= lastBuiltInLevel; ++level) {
            const std::string name = "level" + std::to_string(level);
            // The name is captured by value, since the room is built long after the loop variable
            // is gone.
            rooms[name] = [name](stage::Clip& gameArea, engine::Host& host) -> stage::Clip& {
                host.startClock();
                return gameArea.add(std::make_shared<stage::Symbol>(), name);
            };
        }
        // The previous run may have left its music on, and the new one would then seem to start a
        // second copy. The exit flag and the opened addresses are not reset.
        musicPlays = false;
        // Any earlier game is destroyed before the new one is built, so two games never hold the
        // data folder at once.
        game.emplace(app::Game::Parts{.library = package,
                                      .settings = settings,
                                      .dataFolder = folder.path() / "data",
                                      .sound = *this,
                                      .links = *this,
                                      .levels = rooms,
                                      .loadedFraction = [this] { return loaded; },
                                      .exit = [this] { exited = true; },
                                      .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }});
    }

    void launchToMenu() {
        launch();
        // Covers the hundred loading frames, the closing second and the step to the menu.
        wait(3s);
    }

    /// From the menu or the level select.
    void enterLevel(int level) {
        if (screen() == "playPage") tap("play_btn");
        const std::string slot = "levl" + std::to_string(level);
        const char* arrow = level < shell().lev() ? "nextlevel" : "prevlevel";
        // There are seven pages, so seven turns are enough. If the slot is still out of reach, the
        // tap below reports it instead of looping for ever.
        for (int turns = 0; turns < 7 && !reaches(slot); ++turns) tapAndWait(arrow, 1s);
        tapAndWait(slot, 10ms);
    }

    Mainclass& shell() { return game->shell(); }
    stage::Clip& root() { return game->stage().root(); }
    std::string_view screen() { return root().label(); }
    void wait(stage::Duration time) { game->stage().advance(time); }

    /// Where a finger reaches the button of that name, if it does.
    std::optional<stage::Point> reaches(std::string_view name) {
        const auto targets = stage::targetsOf(root());
        for (const auto& target : targets) {
            // The first armed clip that answers to the name decides. A button can exist and still
            // yield no point when others cover it.
            if (target.clip->answersTo(name) && target.clip->armed()) return pointReaching(targets, target);
        }
        return std::nullopt;
    }

    void tap(std::string_view name) {
        const auto point = reaches(name);
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(point) << "no finger reaches " << name;
        // Pressing and releasing at one point serves buttons that react to the press as well as
        // those that need a full click.
        game->stage().press(*point);
        game->stage().release(*point);
    }

    void tapAndWait(std::string_view name, stage::Duration time = 500ms) {
        tap(name);
        wait(time);
    }

    package::Package package = package::Package::open(PELLIX_PACKAGE);
    support::TempFolder folder;
    ports::Settings settings;
    double loaded = 1;
    bool musicPlays = false;
    bool exited = false;
    std::vector<std::string> opened;
    // Declared last and so destroyed first, while the package, folder and flags it refers to still
    // exist.
    std::optional<app::Game> game;
};

}  // namespace pellix::shell
