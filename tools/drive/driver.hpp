#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "drive/devices.hpp"
#include "engine/room.hpp"
#include "package/package.hpp"
#include "platform/camera.hpp"

namespace pellix::drive {

/// A command that could not be carried out, or a check that failed.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game has used a name that the art lacks.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The package that the build leaves beside its programs.
package::Package builtPackage();

/// The real game with no window, on a clock that moves only when told. docs/driver.md lists the commands.
class Driver {
public:
    struct Options {
        /// Each `level` starts the random numbers afresh from it, so that a script's deals do not depend on
        /// what was played before.
        std::uint64_t seed = 1;
        std::optional<std::filesystem::path> dataFolder;
        ports::Settings settings;
    };

    Driver(const package::Package& package, Options options);

    /// Carries out one line and returns its value, if it has one. Throws `Error` or `Fault`.
    std::string run(const std::string& line);
    /// Whether a line is blank or a comment.
    static bool saysNothing(const std::string& line);

    void level(int number);
    void tap(std::string_view name);
    void tap(stage::Point at);
    void select(int item);
    void wait(stage::Duration time);

    /// Told of each tap just before it is made, whichever command makes it.
    void watchTaps(std::function<void(stage::Point)> watcher) { tapWatcher_ = std::move(watcher); }

    app::Game& game() { return game_; }
    ScriptedMicrophone& microphone() { return microphone_; }
    /// Null where no built-in level is being played.
    engine::Room* room();
    /// Where a finger reaches an object of that name.
    std::optional<stage::Point> reach(std::string_view name);
    void throwFaults();

private:
    class Words;

    bool command(const std::string& verb, Words& words);
    std::string query(const std::string& verb, Words& words);
    std::string roomQuery(const std::string& verb, Words& words);
    engine::Room& requireRoom();
    stage::Clip* subject(std::string_view name);
    stage::Clip& requireSubject(std::string_view name);
    std::string listTargets();

    const package::Package& package_;
    std::uint64_t seed_;
    nature::Random random_;
    NoSound sound_;
    NoBrowser browser_;
    ScriptedMicrophone microphone_;
    std::vector<std::string> faults_;
    std::function<void(stage::Point)> tapWatcher_;
    std::optional<platform::Camera> camera_;
    app::Game game_;
};

}  // namespace pellix::drive
