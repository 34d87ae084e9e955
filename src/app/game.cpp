/*
 * Builds the game from its parts and wires them together: the shell gets references to the store,
 * links, adverts and rating, and a callback through which its download orders reach the
 * downloader.
 */
#include "app/game.hpp"

#include <iostream>
#include <stdexcept>

namespace pellix::app {
namespace {

std::shared_ptr<const stage::Symbol> screensIn(const stage::Library& library) {
    auto screens = library.symbol(shell::shellScene);
    if (!screens) throw std::runtime_error("the package lacks the shell's screens");
    return screens;
}

}  // namespace

// Members are built in the header's order, whatever the order here, and may use only those above
// them. The settings are moved into the shell, so whatever else reads them has to be built before
// it. Two callbacks hold this, so the game must stay where it was built.
Game::Game(Parts parts)
    : downloader_(parts.settings, [](const std::string& line) { std::cerr << line << '\n'; }),
      stage_(screensIn(parts.library), std::move(parts.onFault)),
      store_(parts.dataFolder, "Pellix"),
      ratingAnswers_(parts.dataFolder, "Rating"),
      links_(parts.links),
      adverts_(stage_.root()["advertLayer"], parts.library, parts.settings.advertFolder),
      rating_(stage_.root()["ratingLayer"], parts.library, ratingAnswers_, PELLIX_VERSION,
              [this, page = parts.settings.storePage] { links_.open(page); }),
      shell_(stage_, {.library = parts.library,
                      .settings = std::move(parts.settings),
                      .store = store_,
                      .sound = parts.sound,
                      .links = links_,
                      .adverts = adverts_,
                      .rating = rating_,
                      .levels = std::move(parts.levels),
                      .download = [this](const shell::DownloadOrder& order) { downloader_.start(order); },
                      .loadedFraction = std::move(parts.loadedFraction),
                      .exit = std::move(parts.exit)}) {}

}  // namespace pellix::app
