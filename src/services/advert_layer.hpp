/*
 * An advert source that needs no network: it lists picture files by key and draws them as clips on
 * a layer of the stage.
 */
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "ports/adverts.hpp"
#include "stage/clip.hpp"

namespace pellix::services {

/// Adverts from the pictures in a folder, shown in `layer`. settings.example.toml tells how they are named.
class AdvertLayer : public ports::Adverts {
public:
    // An empty folder is allowed and gives no adverts.
    AdvertLayer(stage::Clip& layer, const stage::Library& library, std::filesystem::path folder)
        : layer_(layer), library_(library), folder_(std::move(folder)) {}

    void setKeys(const std::string& bannerKey, const std::string& interstitialKey) override;
    void showBanner() override;
    void cacheInterstitial() override;
    bool interstitialReady() const override { return cached_ != nullptr; }
    void showInterstitial() override;

private:
    stage::Clip& present(const std::string& frame, std::shared_ptr<const stage::Image> image);

    // The layer and the library are borrowed, so both must outlive this object.
    stage::Clip& layer_;
    const stage::Library& library_;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> banners_;
    std::vector<std::filesystem::path> interstitials_;
    // Grows with each file tried and is not reset by setKeys; it is reduced to the list's size
    // where it is used.
    std::size_t turn_ = 0;
    // Null until a picture has been loaded, and again once it is shown. A change of keys leaves it
    // as it is.
    std::shared_ptr<const stage::Image> cached_;
};

}  // namespace pellix::services
