#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pellix::ports {

/// What the game is told of the world outside it. Any of it may be empty; see settings.example.toml.
struct Settings {
    std::string levelServer;
    std::map<int, std::string> digests;  ///< The SHA-256 of each downloaded level's package, in hex.
    std::filesystem::path caFile;        ///< Trusted in place of the system's certificates.

    std::string storePage;
    std::string socialPage;
    std::map<int, std::string> walkthroughs;  ///< By level.

    std::string bannerKey;
    std::string interstitialKey;
    std::filesystem::path advertFolder;
};

}  // namespace pellix::ports
