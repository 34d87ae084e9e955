#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "stage/clip.hpp"

namespace pellix::engine {

/// All that a room asks of the shell around it.
class Host {
public:
    virtual ~Host() = default;

    /// The one-second clock of the level being played.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    /// Stops a level's clock, computes its score and stores the result.
    virtual void scoreFunc(int level) = 0;
    /// Opens the next level slot and stores the progress.
    virtual void incFunc() = 0;
    /// Shows an interstitial advert if one is ready.
    virtual void interAdFun() = 0;
    /// Hides the button `options` for the rest of the level.
    virtual void hideOptions() = 0;
    /// Shows or hides `ophide`, the cover over that button.
    virtual void coverOptions(bool covered) = 0;
    virtual void showScreen(std::string_view label) = 0;
};

/// Adds a new play of a level to the game area and returns its scene, which owns all of it.
using LevelFactory = std::function<stage::Clip&(stage::Clip& gameArea, Host& host)>;

/// The built-in levels by class name, "level1" onwards.
using LevelTable = std::map<std::string, LevelFactory, std::less<>>;

}  // namespace pellix::engine
