/*
 * Keeps baking results in a folder: JSON notes named by the digest of the inputs, and images named
 * by the digest of their own bytes. A note can therefore mention an image by its entry name, and
 * equal pictures share one file.
 */
#include "bake/cache.hpp"

#include <glib.h>

#include <memory>

#include "bake/sources.hpp"

namespace pellix::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same drawing would bake differently.
const std::string recipe = "2";
// In hex characters: 20 of SHA-256's 64, which is 80 bits.
constexpr std::size_t digestLength = 20;

std::string digest(const std::string& bytes) {
    const std::unique_ptr<gchar, decltype(&g_free)> hex(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                    bytes.size()),
        g_free);
    return {hex.get(), digestLength};
}

/// Whole or not at all, since another build may be reading.
void writeFile(const fs::path& path, const std::string& bytes) {
    constexpr int everyone = 0666;
    if (!g_file_set_contents_full(
            path.c_str(), bytes.data(), std::ssize(bytes),
            GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING),
            everyone, nullptr)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

Cache::Cache(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_ / "images");
    fs::create_directories(folder_ / "notes");
}

fs::path Cache::noteFile(const std::string& inputs) const {
    // The recipe is part of the digest, so raising it makes old notes unreachable without deleting
    // them. Images are named without it.
    return folder_ / "notes" / (digest(recipe + inputs) + ".json");
}

std::optional<nlohmann::json> Cache::recall(const std::string& inputs) const {
    const fs::path file = noteFile(inputs);
    if (!fs::exists(file)) return std::nullopt;
    return nlohmann::json::parse(readFile(file));
}

void Cache::note(const std::string& inputs, const nlohmann::json& result) const {
    writeFile(noteFile(inputs), result.dump());
}

std::string Cache::keepImage(const std::string& webp) const {
    std::string entry = "images/" + digest(webp) + ".webp";
    // The name comes from the bytes, so a file that is already there holds this image.
    if (!fs::exists(fileOf(entry))) writeFile(fileOf(entry), webp);
    return entry;
}

}  // namespace pellix::bake
