#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "download/downloader.hpp"
#include "services/advert_layer.hpp"
#include "services/rating_layer.hpp"
#include "services/sqlite_store.hpp"
#include "services/web_links.hpp"
#include "shell/mainclass.hpp"
#include "stage/stage.hpp"

namespace pellix::app {

/// The whole game short of the device, so that the window and the driver run the very same thing.
class Game {
public:
    /// What is referred to must outlive the game.
    struct Parts {
        const stage::Library& library;
        ports::Settings settings;
        std::optional<std::filesystem::path> dataFolder;  ///< Without one, nothing outlives the run.
        ports::Sound& sound;
        ports::Links& links;  ///< Is given only http and https addresses.
        engine::LevelTable levels;
        std::function<double()> loadedFraction;
        std::function<void()> exit;
        stage::Stage::FaultHandler onFault;
    };

    /// Throws `std::runtime_error` for a library without the shell's scene.
    explicit Game(Parts parts);

    stage::Stage& stage() { return stage_; }
    shell::Mainclass& shell() { return shell_; }
    const services::SqliteStore& store() const { return store_; }
    const download::Downloader& downloader() const { return downloader_; }

private:
    download::Downloader downloader_;  ///< Outlives the stage, whose end calls its downloads off.
    stage::Stage stage_;
    services::SqliteStore store_;
    services::SqliteStore ratingAnswers_;
    services::WebLinks links_;
    services::AdvertLayer adverts_;
    services::RatingLayer rating_;
    shell::Mainclass shell_;
};

}  // namespace pellix::app
