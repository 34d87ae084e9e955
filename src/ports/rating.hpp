#pragma once

#include <array>
#include <string>

namespace pellix::ports {

/// Asks the player to rate the game in the store.
class Rating {
public:
    struct Setup {
        std::string identifier;  ///< The game's name in the store, for a prompt that needs one.
        std::string title;
        std::string message;
        std::string rateText;
        std::string laterText;
        std::string neverText;
        /// For a prompt that also comes up unbidden: the days and launches before it first does, and the
        /// days before it does again.
        std::array<int, 3> patience{};
    };

    virtual ~Rating() = default;

    virtual void create(Setup setup) = 0;
    virtual bool ratedThisVersion() const = 0;
    virtual void showPrompt(const std::string& title, const std::string& message) = 0;
};

}  // namespace pellix::ports
