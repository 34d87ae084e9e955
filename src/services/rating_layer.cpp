/*
 * Puts up a dialog with three answers and keeps the lasting ones in the store, where the mere
 * presence of a key is the answer. A rating is kept under a key with the version in it, so "rated
 * 1.2" says nothing about 1.3, while a refusal holds for all versions.
 */
#include "services/rating_layer.hpp"

namespace pellix::services {
namespace {

constexpr const char* refusedKey = "refused";
constexpr const char* promptName = "ratingPrompt";

}  // namespace

RatingLayer::RatingLayer(stage::Clip& layer, const stage::Library& library, ports::Store& answers,
                         const std::string& version, std::function<void()> openStorePage)
    : layer_(layer),
      library_(library),
      answers_(answers),
      ratedKey_("rated " + version),
      openStorePage_(std::move(openStorePage)) {}

void RatingLayer::showPrompt(const std::string& title, const std::string& message) {
    // The button texts come from setup_, so create must have been called first. A rating already
    // given is not looked at here; that is left to the caller.
    if (!setup_ || answers_.get(refusedKey) || layer_.find(promptName)) return;
    stage::Clip& prompt = layer_.add(library_.symbol("shell.rating"), promptName);
    prompt["title_txt"].setText(title);
    prompt["message_txt"].setText(message);

    const auto offer = [&prompt](const char* name, const std::string& text, std::function<void()> answer) {
        stage::Clip& button = prompt[name];
        button["label_txt"].setText(text);
        button.on(stage::Tap::click, [&prompt, answer = std::move(answer)] {
            prompt.remove();
            answer();
        });
    };
    offer("rateNow_btn", setup_->rateText, [this] {
        // Recorded and flushed before the store page opens, so the answer does not depend on what
        // follows there.
        remember(ratedKey_);
        openStorePage_();
    });
    // Stores nothing, so the prompt may come up again.
    offer("later_btn", setup_->laterText, [] {});
    offer("never_btn", setup_->neverText, [this] { remember(refusedKey); });
}

void RatingLayer::remember(const std::string& key) {
    answers_.set(key, 1);
    answers_.flush();
}

}  // namespace pellix::services
