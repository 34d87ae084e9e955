#pragma once

#include <filesystem>
#include <stdexcept>

#include "ports/settings.hpp"

namespace pellix::services {

/// A settings file that is missing or not in the format. The message is one line, and names the file.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a file like settings.example.toml. Paths in it are taken from the folder that it is in.
ports::Settings readSettings(const std::filesystem::path& file);

}  // namespace pellix::services
