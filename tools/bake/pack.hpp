#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pellix::bake {

struct PackOptions {
    std::vector<std::filesystem::path> folders;
    std::filesystem::path kit;
    std::filesystem::path cache;
    std::filesystem::path output;
    std::map<std::string, std::filesystem::path> extras;  ///< Files to add as they are, by entry name.
};

/// Bakes every scene that the folders export into one package. Throws `DrawingError` for a bad drawing.
void pack(const PackOptions& options);

}  // namespace pellix::bake
