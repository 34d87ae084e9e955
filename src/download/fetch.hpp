#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <stop_token>
#include <string>

namespace pellix::download {

struct FetchRules {
    std::filesystem::path caFile;  ///< Where given, it is trusted in place of the system's certificates.
    std::size_t mostBytes = std::size_t{32} << 20U;
    std::chrono::seconds longestStall{20};
};

/// Returns the body at an https address. Blocks until it is whole or `stop` is requested, and throws
/// `std::runtime_error` with the reason for anything but a whole body.
std::string fetch(const std::string& address, const FetchRules& rules, const std::stop_token& stop);

}  // namespace pellix::download
