/*
 * Reads the command line and runs one of two subcommands, one that bakes a package and one that
 * writes a contact sheet. The options live in `main`; parsing fills them by reference and then
 * calls the chosen subcommand's callback, which does the work. Exceptions from that work are
 * printed, and the exit code is 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/pack.hpp"
#include "bake/sheet.hpp"

namespace {

using namespace pellix::bake;

// Splits at the first '=', so "a=b=c" gives "a" and "b=c". CLI11 reports the exception as an error
// in the arguments.
std::pair<std::string, std::string> splitAssignment(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) throw CLI::ValidationError("'" + text + "' lacks an '='");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

// The callbacks run after this function has returned, so `options` must live until parsing is
// over.
void addPackCommand(CLI::App& app, PackOptions& options) {
    CLI::App& command = *app.add_subcommand("pack", "Bake folders of drawings into a package");
    command.add_option("folders", options.folders)->required()->check(CLI::ExistingDirectory);
    command.add_option("--kit", options.kit, "The folder of shared drawings")->check(CLI::ExistingDirectory);
    command.add_option("--cache", options.cache, "Where baked pictures are kept between runs")->required();
    command.add_option("-o,--output", options.output)->required();
    // `insert` keeps the first file where an entry is given twice.
    command.add_option("--add", "A file to add as it is")
        ->type_name("ENTRY=FILE")
        ->take_all()
        ->each([&](const std::string& text) { options.extras.insert(splitAssignment(text)); });
    command.callback([&] { pack(options); });
}

void addSheetCommand(CLI::App& app, SheetOptions& options) {
    CLI::App& command = *app.add_subcommand("sheet", "Write a contact sheet of a scene's or a clip's frames");
    command.add_option("package", options.package)->required();
    command.add_option("scene", options.scene)->required();
    command.add_option("--view", options.view, "The view in which to look");
    command.add_option("--clip", options.clip, "The clip whose frames to show");
    command.add_option("--frames", "Only these, as in 3,5-8")
        ->delimiter(',')
        ->take_all()
        ->each([&](const std::string& text) {
            // For "5-8" this reads 8, and `stoi` below stops at the dash and reads 5. For "3"
            // `find` gives `npos`, adding 1 wraps to 0, and the whole text is read again, so the
            // range is 3 to 3.
            const int last = std::stoi(text.substr(text.find('-') + 1));
            for (int frame = std::stoi(text); frame <= last; ++frame) options.frames.push_back(frame);
        });
    command.add_option("--set", "Puts other clips on frames")
        ->type_name("NAME=FRAME,...")
        ->delimiter(',')
        ->take_all()
        ->each([&](const std::string& text) {
            const auto [name, frame] = splitAssignment(text);
            // Here the last setting of a name wins, unlike in `--add`.
            options.settings[name] = std::stoi(frame);
        });
    command.add_flag("--children", options.children, "Shows each child of the scene by itself");
    command.add_flag("--areas", options.areas, "Outlines and names the clips");
    command.add_option("--columns", options.columns);
    command.add_option("-o,--output", options.output)->capture_default_str();
    command.callback([&] { writeSheet(options); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns the game's drawings into its package");
    PackOptions packOptions;
    SheetOptions sheetOptions;
    addPackCommand(app, packOptions);
    addSheetCommand(app, sheetOptions);
    app.require_subcommand(1);
    // The macro returns from `main` with CLI11's own exit code when parsing stops early, as for
    // `--help`.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
