/*
 * Bakes folders of drawings into one zip package. For each folder the cache is asked first; on a
 * miss its scenes are outlined, their shots painted by several threads, and the finished
 * descriptions noted for next time. The descriptions are then parsed to find the images they use,
 * which are read from the cache. Everything is gathered in memory by entry name and written out at
 * the end.
 */
#include "bake/pack.hpp"

#include <zip.h>

#include <atomic>
#include <future>
#include <thread>

#include "bake/painter.hpp"
#include "package/scene.hpp"

namespace pellix::bake {
namespace {

namespace fs = std::filesystem;

/// Scene descriptions by the scene's name.
using Scenes = std::map<std::string, std::string>;

/// A fixed date, so that the same art gives the same package and the same digest.
constexpr std::time_t entryTime = 1'000'000'000;

void paintAll(std::vector<Shot*> shots, Cutter& cutter, const Cache& cache) {
    // Views take longest, so they go first.
    std::stable_partition(shots.begin(), shots.end(),
                          [](const Shot* shot) { return shot->view.has_value(); });
    // Each worker takes the next index, so no shot is painted twice and a slow one holds up a
    // single thread. It is declared before `workers`: if `get` throws, the futures still wait for
    // their threads before it is destroyed.
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0, hence at least one.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < shots.size(); i = next++) paint(*shots[i], cutter, cache);
        });
    }
    // Waits for the worker, and throws here what it threw.
    for (auto& worker : workers) worker.get();
}

Scenes bakeFolder(const fs::path& folder, const fs::path& kit, const Cache& cache) {
    const Sources sources(folder, kit);
    if (const auto known = cache.recall(sources.text())) return known->get<Scenes>();

    Cutter cutter(sources);
    // A list leaves its elements in place as it grows, so the pointers in `shots` stay valid.
    std::list<Outline> outlines;
    std::vector<Shot*> shots;
    for (const auto scene : sources.exports()) {
        for (Shot& shot : outlines.emplace_back(outlineOf(sources, cutter, scene)).shots)
            shots.push_back(&shot);
    }
    paintAll(shots, cutter, cache);

    Scenes scenes;
    for (const Outline& outline : outlines) {
        const std::string& name = outline.root.symbol.name;
        if (!scenes.emplace(name, package::describeScene(assemble(outline))).second) {
            throw DrawingError(folder.string() + ": two scenes are exported as '" + name + "'");
        }
    }
    // Noted last, so a folder that fails is not remembered as baked. Shots that were painted keep
    // their own notes.
    cache.note(sources.text(), scenes);
    return scenes;
}

void writeZip(const fs::path& output, const std::map<std::string, std::string>& entries) {
    // If anything below throws, `zip_discard` drops the archive without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("cannot write " + output.string());
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the bytes owned by `entries`. libzip reads them in `zip_close`, so the map
        // must outlive that call.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t added = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (added < 0) throw std::runtime_error("cannot add " + name + " to " + output.string());
        const auto index = static_cast<zip_uint64_t>(added);
        // These formats are compressed already, so deflating them again would cost time for little
        // gain.
        const bool packedAlready = name.ends_with(".webp") || name.ends_with(".ogg");
        zip_set_file_compression(archive.get(), index, packedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive.get(), index, entryTime, 0);
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error("cannot write " + output.string());
    std::ignore = archive.release();  // Closing has freed it.
}

}  // namespace

void pack(const PackOptions& options) {
    const Cache cache(options.cache);
    // Sorted by name, so the order in the archive does not depend on the order of the folders.
    std::map<std::string, std::string> entries;
    const auto addImage = [&](const std::string& entry) {
        // Scenes may share an image, which is read once.
        if (!entries.contains(entry)) entries[entry] = readFile(cache.fileOf(entry));
        return nullptr;
    };
    for (const fs::path& folder : options.folders) {
        for (const auto& [name, description] : bakeFolder(folder, options.kit, cache)) {
            const std::string entry = package::sceneEntry(name);
            if (!entries.emplace(entry, description).second) {
                throw DrawingError(folder.string() + ": another folder exports '" + name + "' too");
            }
            // Reading it back finds its images, and proves that the game can read it.
            package::parseScene(description, entry, addImage);
        }
    }
    // Extras come last and replace a baked entry of the same name.
    for (const auto& [entry, file] : options.extras) entries[entry] = readFile(file);
    writeZip(options.output, entries);
}

}  // namespace pellix::bake
