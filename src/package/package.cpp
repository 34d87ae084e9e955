/*
 * Serves scenes, images and raw entries out of one shared `Archive`. `symbol` parses a scene on
 * first request and keeps it; the parser calls back to `image` for its pictures, which keeps one
 * object per entry. `verify` goes through the entries independently of both, a few at each call.
 */
#include "package/package.hpp"

#include "package/archive.hpp"
#include "package/scene.hpp"

namespace pellix::package {

Package Package::open(const std::filesystem::path& file) {
    return Package(Archive::open(file));
}

Package Package::fromBytes(std::string bytes) {
    return Package(Archive::fromBytes(std::move(bytes)));
}

std::shared_ptr<const stage::Symbol> Package::symbol(std::string_view name) const {
    if (const auto known = scenes_.find(name); known != scenes_.end()) return known->second;
    const std::string entry = sceneEntry(name);
    // An absent scene gives null, whereas an absent image throws.
    if (!has(entry)) return nullptr;
    auto scene = parseScene(read(entry), entry, [this](const std::string& file) { return image(file); });
    scenes_.emplace(name, scene);
    return scene;
}

std::vector<std::string> Package::sceneNames() const {
    std::vector<std::string> names;
    for (const std::string& entry : archive_->entries()) {
        std::string name = std::filesystem::path(entry).stem();
        // Only a name that leads back to the same entry counts: `scenes/a.json` does,
        // `scenes/old/a.json` does not.
        if (entry == sceneEntry(name)) names.push_back(std::move(name));
    }
    return names;
}

bool Package::has(std::string_view entry) const {
    return archive_->has(std::string(entry));
}

std::string Package::read(std::string_view entry) const {
    return archive_->read(std::string(entry));
}

double Package::verify(std::size_t bytes) {
    const auto& entries = archive_->entries();
    for (std::size_t checked = 0; checked < bytes && verifiedEntries_ < entries.size(); ++verifiedEntries_) {
        // Entries are read whole, so `verify(1)` stops after the next one that is not empty. A
        // read that throws leaves the position as it was, and the next call meets the same entry
        // again.
        checked += archive_->read(entries[verifiedEntries_]).size();
    }
    return entries.empty() ? 1 : static_cast<double>(verifiedEntries_) / static_cast<double>(entries.size());
}

std::shared_ptr<const stage::Image> Package::image(const std::string& entry) const {
    // Checked first, because the lookup below adds an empty slot for a new name.
    if (!has(entry)) throw Error("the package lacks " + entry);
    auto& image = images_[entry];
    if (!image) {
        // The image holds the archive, not the package, so it can be loaded after the package is
        // gone.
        image = std::make_shared<stage::Image>(
            stage::Image{entry, [archive = archive_, entry] { return archive->read(entry); }});
    }
    return image;
}

}  // namespace pellix::package
