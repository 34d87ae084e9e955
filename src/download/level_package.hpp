#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stage/symbol.hpp"

namespace pellix::download {

/// A downloaded level, checked whole. It lives in memory only.
struct LevelPackage {
    std::shared_ptr<const stage::Symbol> scene;
    std::string script;
};

/// In lower-case hex.
std::string sha256(std::string_view bytes);

/// Reads nothing of `bytes` unless their SHA-256 is `digest`. Throws `package::Error`.
LevelPackage openLevelPackage(std::string bytes, std::string_view digest);

}  // namespace pellix::download
