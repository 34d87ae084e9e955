#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/settings.hpp"
#include "shell/download_order.hpp"

namespace pellix::download {

/// Fetches and checks levels on threads of their own, and runs them on the frame loop.
class Downloader {
public:
    /// Given one line for each level that cannot be played. The player is told nothing.
    using Log = std::function<void(const std::string&)>;

    Downloader(ports::Settings settings, Log log) : settings_(std::move(settings)), log_(std::move(log)) {}

    /// The download is dropped if the game area goes before it ends.
    void start(const shell::DownloadOrder& order);

    /// Whether a game screen is waiting for the network, which takes real time whatever the game's clock
    /// does.
    bool busy() const;

private:
    struct Job;
    class Wait;

    ports::Settings settings_;
    Log log_;
    /// Dropped jobs stay here until their threads end, so that no frame waits for that.
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace pellix::download
