/*
 * Passes the shell's requests on to the adverts and the rating prompt, keeping just a flag that
 * setup has run and a count of interstitial requests.
 */
#include "shell/promotion.hpp"

#include <utility>

namespace pellix::shell {
namespace {

constexpr const char* ratingTitle = "Rate This App";
constexpr std::array ratingPatience{0, 6, 0};

}  // namespace

void Promotion::mainAdCallFun(const ports::Settings& settings) {
    // The exchange sets the flag and returns its old value, so a second call leaves here.
    if (std::exchange(adCallVar_, true)) return;
    adverts_.setKeys(settings.bannerKey, settings.interstitialKey);
    adverts_.showBanner();
    rating_.create({.identifier = "",
                    .title = ratingTitle,
                    .message = "If you like this app, please rate it!",
                    .rateText = "Rate Now",
                    .laterText = "Ask Me Later",
                    .neverText = "Don't ask again",
                    .patience = ratingPatience});
}

void Promotion::interAdFun() {
    // This counts requests, not adverts shown: one that finds nothing ready counts too.
    ++interstitialRequests_;
    if (adverts_.interstitialReady()) {
        adverts_.showInterstitial();
    } else {
        adverts_.cacheInterstitial();
    }
}

void Promotion::rateFun() {
    if (!rating_.ratedThisVersion()) rating_.showPrompt(ratingTitle, "Please rate my app!");
}

}  // namespace pellix::shell
