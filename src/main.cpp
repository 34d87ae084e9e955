#include <CLI/CLI.hpp>
#include <cstdlib>
#include <future>
#include <iostream>
#include <random>

#include "app/game.hpp"
#include "levels/catalogue.hpp"
#include "package/package.hpp"
#include "platform/desktop.hpp"
#include "platform/frame_loop.hpp"
#include "platform/speaker.hpp"
#include "services/settings_file.hpp"

namespace {

using namespace pellix;
namespace fs = std::filesystem;

void complain(const std::string& line) {
    std::cerr << "pellix: " << line << '\n';
}

/// Beside the program in a build folder, and under share/ once installed.
fs::path findPackage() {
    const fs::path folder = platform::programFolder();
    const fs::path installed = folder / PELLIX_INSTALLED_PACKAGE_FOLDER / "pellix.zip";
    const fs::path built = folder / "pellix.zip";
    return fs::exists(installed) && !fs::exists(built) ? installed : built;
}

/// Checks the package a slice at a time, a little ahead of the loading screen's one per cent a frame.
std::function<double()> loaderOf(package::Package& package) {
    return [&package, loaded = 0.0]() mutable {
        constexpr double slice = 0.015;
        const double goal = std::min(1.0, loaded + slice);
        while (loaded < goal) loaded = package.verify(1);
        return loaded;
    };
}

void play(ports::Settings settings, platform::Window::Mode mode) {
    // Reading the package's index takes about as long as reaching the display.
    auto opening = std::async(std::launch::async, package::Package::open, findPackage());
    const platform::Subsystem video(SDL_INIT_VIDEO, "the display");
    auto package = opening.get();
    platform::Window window(mode, package.read("font.ttf"), complain);
    platform::Speaker speaker([&] { return package.read("bgSound.ogg"); });
    platform::Microphone microphone;
    platform::Browser browser;
    bool exited = false;

    app::Game game(
        {.library = package,
         .settings = std::move(settings),
         .dataFolder = platform::dataFolder(),
         .sound = speaker,
         .links = browser,
         .levels = levels::catalogue(package, microphone, nature::seededRandom(std::random_device()())),
         .loadedFraction = loaderOf(package),
         .exit = [&] { exited = true; },
         .onFault = complain});
    shell::Mainclass& shell = game.shell();
    platform::FrameLoop loop(game.stage(), window, microphone,
                             {.back = [&] { shell.handleBackKey(); },
                              .activate = [&] { shell.onActivate(); },
                              .deactivate = [&] { shell.onDeactivate(); }});
    while (!exited && !loop.closed()) loop.step();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App command("Pellix, a room puzzle game set in a laboratory", "pellix");
    bool windowed = false;
    std::optional<std::string> settingsFile;
    command.add_flag("--windowed", windowed, "Play in a window, not on the full screen");
    command.add_option("--settings", settingsFile, "Read the settings from this file")->type_name("FILE");
    command.set_version_flag("--version", "Pellix " PELLIX_VERSION);
    CLI11_PARSE(command, argc, argv);

    // With no time zone named, the C library looks for one again for each entry of the package.
    setenv("TZ", ":/etc/localtime", 0);
    play(settingsFile ? services::readSettings(*settingsFile) : ports::Settings{},
         windowed ? platform::Window::Mode::windowed : platform::Window::Mode::fullScreen);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    complain(error.what());
    return EXIT_FAILURE;
}
