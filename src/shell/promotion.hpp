#pragma once

#include "ports/adverts.hpp"
#include "ports/rating.hpp"
#include "ports/settings.hpp"

namespace pellix::shell {

/// What the shell asks of the adverts and of the rating prompt.
class Promotion {
public:
    Promotion(ports::Adverts& adverts, ports::Rating& rating) : adverts_(adverts), rating_(rating) {}

    /// Sets both up and shows the banner; only the first call does anything.
    void mainAdCallFun(const ports::Settings& settings);
    /// Shows an interstitial if one is ready, and otherwise has one loaded for the next time.
    void interAdFun();
    /// Shows the rating prompt unless this version has been rated.
    void rateFun();

    int interstitialRequests() const { return interstitialRequests_; }

private:
    ports::Adverts& adverts_;
    ports::Rating& rating_;
    bool adCallVar_ = false;
    int interstitialRequests_ = 0;
};

}  // namespace pellix::shell
