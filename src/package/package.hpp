#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stage/symbol.hpp"

namespace pellix::package {

/// A package that is missing, damaged or not in the format. The message is one line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Archive;

/// A zip of scene descriptions (`scenes/NAME.json`), their images and any other files.
/// Entries are read when first needed; every member throws `Error` for one that is damaged.
class Package : public stage::Library {
public:
    static Package open(const std::filesystem::path& file);
    static Package fromBytes(std::string bytes);

    std::shared_ptr<const stage::Symbol> symbol(std::string_view name) const override;
    std::vector<std::string> sceneNames() const;

    bool has(std::string_view entry) const;
    std::string read(std::string_view entry) const;

    /// Checks about `bytes` more of the entries against their checksums, and returns the fraction of the
    /// package checked so far.
    double verify(std::size_t bytes);

private:
    explicit Package(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}

    std::shared_ptr<const stage::Image> image(const std::string& entry) const;

    std::shared_ptr<Archive> archive_;
    mutable std::map<std::string, std::shared_ptr<const stage::Symbol>, std::less<>> scenes_;
    mutable std::map<std::string, std::shared_ptr<const stage::Image>> images_;
    std::size_t verifiedEntries_ = 0;
};

}  // namespace pellix::package
