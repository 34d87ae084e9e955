#pragma once

#include <string>

namespace pellix::ports {

/// Where there is no advert to be had, every member does nothing.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void setKeys(const std::string& bannerKey, const std::string& interstitialKey) = 0;
    /// 320 by 50 at the bottom centre, for the rest of the run.
    virtual void showBanner() = 0;

    /// Loads an interstitial for later. Showing it uses it up.
    virtual void cacheInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace pellix::ports
