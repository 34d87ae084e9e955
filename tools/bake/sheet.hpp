#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pellix::bake {

struct SheetOptions {
    std::filesystem::path package;
    std::string scene;
    std::string view;                     ///< The label of the scene's frame in which `clip` stands.
    std::string clip;                     ///< Whose frames are shown; the scene's own where empty.
    std::vector<int> frames;              ///< All where empty.
    std::map<std::string, int> settings;  ///< Frames for other clips, by name.
    bool children = false;                ///< Shows each of the scene's children instead of frames.
    bool areas = false;
    int columns = 0;  ///< Chosen to suit where 0.
    std::filesystem::path output = "sheet.png";
};

/// Writes a contact sheet as a PNG.
void writeSheet(const SheetOptions& options);

}  // namespace pellix::bake
