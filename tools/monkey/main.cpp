/*
 * Plays rounds of random tapping along one room's walkthrough until enough taps have been made.
 * The road is read once and shared by the rounds, and each round gets its own seed. The first
 * round that throws ends the program with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.hpp"
#include "monkey/monkey.hpp"

using namespace pellix;

int main(int argc, char** argv) try {
    CLI::App app("Taps at random in a room, and proves each time that it can still be finished");
    std::string walkthrough;
    long wanted = 10'000;
    std::uint64_t seed = 1;
    app.add_option("walkthrough", walkthrough, "The room's road")->required()->check(CLI::ExistingFile);
    app.add_option("--taps", wanted, "Rounds go on until there have been this many")->capture_default_str();
    app.add_option("--seed", seed, "Of the first round; each round takes the next")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> road;
    std::ifstream file(walkthrough);
    for (std::string line; std::getline(file, line);) {
        if (!drive::Driver::saysNothing(line)) road.push_back(line);
    }
    // The road begins at its `level`, and what it checks before that is of no concern here.
    road.erase(road.begin(),
               std::ranges::find_if(road, [](const auto& line) { return line.starts_with("level "); }));
    // `playRound` picks a random place in the road, so the road must not be empty.
    if (road.empty()) throw std::runtime_error(walkthrough + " enters no level");

    const auto package = drive::builtPackage();
    long taps = 0;
    int rounds = 0;
    // Rounds are played whole, so the total may pass the number wanted.
    for (; taps < wanted; ++seed, ++rounds) {
        try {
            taps += monkey::playRound(package, road, seed);
        } catch (const std::runtime_error& error) {
            // The seed is put before the message so that the failing round can be played again
            // alone with `--seed`.
            throw std::runtime_error("seed " + std::to_string(seed) + ": " + error.what());
        }
    }
    std::cout << taps << " taps in " << rounds << " rounds, and no dead end\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
