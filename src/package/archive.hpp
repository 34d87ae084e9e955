/*
 * Declares an open zip that is shared by pointer, with its sorted entry names and a lock around
 * reading.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace pellix::package {

/// A zip file open for reading, from any thread.
class Archive {
public:
    static std::shared_ptr<Archive> open(const std::filesystem::path& file);
    static std::shared_ptr<Archive> fromBytes(std::string bytes);

    const std::vector<std::string>& entries() const { return entries_; }
    bool has(const std::string& entry) const;
    std::string read(const std::string& entry) const;

private:
    struct Close {
        void operator()(zip* archive) const;
    };

    void adopt(zip* archive);

    // Holds the zip itself when it came from memory, and is declared before `zip_` so that it is
    // destroyed after it.
    std::string bytes_;
    std::unique_ptr<zip, Close> zip_;
    std::vector<std::string> entries_;  ///< Sorted.
    // Mutable, so that the const `read` can lock it.
    mutable std::mutex reading_;
};

}  // namespace pellix::package
