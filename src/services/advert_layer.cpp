/*
 * Shows adverts as clips built from picture files on disk. setKeys only lists the files; they are
 * read later, when a banner is shown or an interstitial cached, and files that are not pictures
 * are passed over. An interstitial takes two steps: cacheInterstitial loads one into cached_, and
 * showInterstitial uses it up. Both kinds end in present, which sets the picture into a frame from
 * the library.
 */
#include "services/advert_layer.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace pellix::services {
namespace {

namespace fs = std::filesystem;

/// The files of one kind for the unit that `key` names, in the order of their names.
std::vector<fs::path> filesOf(const std::string& kind, const fs::path& folder, const std::string& key) {
    std::vector<fs::path> files;
    if (folder.empty()) return files;
    std::error_code error;
    // Only the last part of the key counts: "net/42" looks for the folder "42". Where there is no
    // such folder, the files of the common folder serve instead.
    const fs::path unit = folder / fs::path(key).filename();
    // With an error code, a folder that cannot be read gives the end iterator, and so an empty
    // list instead of an exception.
    for (fs::directory_iterator entry(fs::is_directory(unit, error) ? unit : folder, error), end;
         entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(kind) && entry->is_regular_file(error)) {
            files.push_back(entry->path());
        }
    }
    // Directory order is unspecified, and both the choice of banner and the turn of interstitials
    // depend on the order.
    std::sort(files.begin(), files.end());
    return files;
}

/// Null for a file that is not a PNG, JPEG or WebP picture.
std::shared_ptr<const stage::Image> loadPicture(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    std::string bytes = std::move(content).str();
    // A file that could not be opened leaves no bytes, so it fails this test too.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8") && !bytes.starts_with("RIFF")) {
        return nullptr;
    }
    return std::make_shared<stage::Image>(
        stage::Image{file.string(), [bytes = std::move(bytes)] { return bytes; }});
}

}  // namespace

void AdvertLayer::setKeys(const std::string& bannerKey, const std::string& interstitialKey) {
    banners_ = filesOf("banner", folder_, bannerKey);
    interstitials_ = filesOf("interstitial", folder_, interstitialKey);
}

void AdvertLayer::showBanner() {
    for (const fs::path& file : banners_) {
        if (auto image = loadPicture(file)) {
            present("banner", std::move(image));
            return;
        }
    }
}

void AdvertLayer::cacheInterstitial() {
    // At most one round of the list, begun where the last call stopped: with 3 files and turn_ at
    // 2 it tries 2, 0, 1. An empty list skips the loop, and so the division by zero.
    for (std::size_t tried = 0; !cached_ && tried < interstitials_.size(); ++tried) {
        cached_ = loadPicture(interstitials_[turn_++ % interstitials_.size()]);
    }
}

void AdvertLayer::showInterstitial() {
    if (!cached_) return;
    if (stage::Clip* earlier = layer_.find("interstitial")) earlier->remove();
    // Emptying cached_ makes interstitialReady false until another picture is cached.
    stage::Clip& advert = present("interstitial", std::exchange(cached_, nullptr));
    advert["closeAdvert"].on(stage::Tap::click, [&advert] { advert.remove(); });
}

/// Adds one of the drawn frames, with the picture stretched over its `mount`.
stage::Clip& AdvertLayer::present(const std::string& frame, std::shared_ptr<const stage::Image> image) {
    stage::Clip& advert = layer_.add(library_.symbol("shell." + frame), frame);
    stage::Clip& mount = advert["mount"];
    auto picture = std::make_shared<stage::Symbol>();
    picture->layers.push_back({stage::Picture{std::move(image), mount.bounds(), mount.bounds()}});
    mount.add(std::move(picture), "picture");
    return advert;
}

}  // namespace pellix::services
