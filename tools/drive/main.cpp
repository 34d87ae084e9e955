/*
 * Feeds a `Driver` from a script or from standard input and prints one answer for each line that
 * says something. `main` turns the options into the driver's own, opens the package and hands both
 * to `converse`, which returns the exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/driver.hpp"
#include "services/settings_file.hpp"

namespace {

using namespace pellix;

/// Answers each line. A named script ends at its first error.
int converse(drive::Driver& driver, std::istream& input, const std::string& script) {
    int number = 0;
    for (std::string line; std::getline(input, line);) {
        // Blank lines and comments count too, so that the number in an error matches the script.
        ++number;
        if (drive::Driver::saysNothing(line)) continue;
        try {
            const std::string value = driver.run(line);
            // `std::endl` flushes, so a program at the other end of a pipe sees each answer before
            // it sends the next line.
            std::cout << (value.empty() ? "ok" : "ok " + value) << std::endl;
        } catch (const std::runtime_error& error) {
            const std::string where = script.empty() ? "" : script + " line " + std::to_string(number) + ": ";
            std::cout << "error: " << where << error.what() << std::endl;
            // Standard input carries on after an error, and the exit code is then still 0.
            if (!script.empty()) return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays the game with no window, from a script or from standard input");
    drive::Driver::Options options;
    std::string dataFolder;
    std::string settings;
    std::string script;
    app.add_option("--seed", options.seed, "For the shuffles")->capture_default_str();
    app.add_option("--data", dataFolder, "The folder of the progress store, which is otherwise in memory");
    app.add_option("--settings", settings, "A settings file");
    app.add_option("script", script)->check(CLI::ExistingFile);
    // Returns from `main` by itself for `--help` or for options it cannot read.
    CLI11_PARSE(app, argc, argv);
    if (!dataFolder.empty()) options.dataFolder = dataFolder;
    if (!settings.empty()) options.settings = services::readSettings(settings);

    const auto package = drive::builtPackage();
    drive::Driver driver(package, std::move(options));
    // Without a script this stream fails to open, which does no harm as it is then not read.
    std::ifstream file(script);
    return converse(driver, script.empty() ? std::cin : file, script);
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
}
