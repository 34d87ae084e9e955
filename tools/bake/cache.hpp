#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace pellix::bake {

/// Results kept on disk under the digest of what they were made from. Builds may share one.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// What was noted for these inputs.
    std::optional<nlohmann::json> recall(const std::string& inputs) const;
    void note(const std::string& inputs, const nlohmann::json& result) const;

    /// Keeps an image, and returns the name of its entry in a package.
    std::string keepImage(const std::string& webp) const;
    std::filesystem::path fileOf(const std::string& entry) const { return folder_ / entry; }

private:
    std::filesystem::path noteFile(const std::string& inputs) const;

    std::filesystem::path folder_;
};

}  // namespace pellix::bake
