// Prints the game's speed and size beside their floors, measured in the same run. It needs a display:
//
//     xvfb-run -s '-screen 0 1280x720x24' build/bench [FIGURE...]

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "bench/figures.hpp"
#include "platform/sdl.hpp"

namespace {

using namespace pellix::bench;

void print(const Figure& figure) {
    constexpr double hundredths = 100;
    const bool relative = figure.floor > 0;
    const double judged =
        std::round((relative ? figure.value / figure.floor : figure.value) * hundredths) / hundredths;
    std::printf("%-58s %8.2f %-3s", figure.name.c_str(), figure.value, figure.unit.c_str());
    relative ? std::printf(" %8.2f %6.2fx %5gx", figure.floor, judged, figure.limit)
             : std::printf(" %22g ", figure.limit);
    std::printf("  %s\n", judged <= figure.limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto package = pellix::package::Package::open(PELLIX_PACKAGE);
    const std::vector<std::pair<std::string, std::function<Figures()>>> measures{
        {"memory", [&] { return memory(package); }},
        {"views", viewChanges},
        {"frames", [&] { return movingFrames(package); }},
        {"rest", [&] { return rest(package); }},
        {"start", start},
        {"size", packageSize}};

    CLI::App command("Measures the game against a bare SDL program");
    std::set<std::string> chosen;
    command.add_option("figures", chosen, "Only these")->check(CLI::IsMember(measures));
    CLI11_PARSE(command, argc, argv);

    // The figures are for a machine without a GPU, unless the environment asks for another renderer.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Held throughout, or an X server would start afresh between one window and the next.
    const pellix::platform::Subsystem video(SDL_INIT_VIDEO, "the display");

    std::printf("%-58s %8s %12s %7s %6s\n", "", "measured", "floor", "ratio", "limit");
    for (const auto& [name, measure] : measures) {
        if (!chosen.empty() && !chosen.contains(name)) continue;
        for (const Figure& figure : measure()) print(figure);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
