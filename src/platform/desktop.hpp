#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ports/links.hpp"

namespace pellix::platform {

/// Opens links in the player's own browser.
class Browser : public ports::Links {
public:
    void open(const std::string& address) override;
};

/// Where the player's progress is kept. It is made if need be; nothing where it cannot be.
std::optional<std::filesystem::path> dataFolder();

/// Where the running program lies.
std::filesystem::path programFolder();

}  // namespace pellix::platform
