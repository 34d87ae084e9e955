#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ports/rating.hpp"
#include "ports/store.hpp"
#include "stage/clip.hpp"

namespace pellix::services {

/// The rating prompt as a drawn dialog in `layer`. It comes up only when asked to, and never again once the
/// player has said so.
class RatingLayer : public ports::Rating {
public:
    /// `answers` keeps which versions have been rated, and the refusal.
    RatingLayer(stage::Clip& layer, const stage::Library& library, ports::Store& answers,
                const std::string& version, std::function<void()> openStorePage);

    void create(Setup setup) override { setup_ = std::move(setup); }
    bool ratedThisVersion() const override { return answers_.get(ratedKey_).has_value(); }
    void showPrompt(const std::string& title, const std::string& message) override;

private:
    void remember(const std::string& key);

    stage::Clip& layer_;
    const stage::Library& library_;
    ports::Store& answers_;
    std::string ratedKey_;
    std::function<void()> openStorePage_;
    std::optional<Setup> setup_;
};

}  // namespace pellix::services
