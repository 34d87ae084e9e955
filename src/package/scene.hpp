#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "stage/symbol.hpp"

namespace pellix::package {

/// The entry of a package that describes the scene `name`.
std::string sceneEntry(std::string_view name);

using ImageFinder = std::function<std::shared_ptr<const stage::Image>(const std::string& entry)>;

/// Reads a scene description, checking the whole of it. Throws `Error`, naming `entry`.
std::shared_ptr<const stage::Symbol> parseScene(std::string_view json, const std::string& entry,
                                                const ImageFinder& findImage);

std::string describeScene(const stage::Symbol& scene);

}  // namespace pellix::package
