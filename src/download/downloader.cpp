/*
 * Runs each level's fetch and check on a thread of its own and brings the result back to the frame
 * loop. start() makes a Job for the thread to fill and attaches a Wait to the game area, which
 * polls the job and hands a finished package to play(). Errors on the thread travel through the
 * job's future and come out in poll().
 */
#include "download/downloader.hpp"

#include <algorithm>
#include <cctype>
#include <future>

#include "download/fetch.hpp"
#include "download/script.hpp"

namespace pellix::download {
namespace {

LevelPackage obtain(const ports::Settings& settings, int level, const std::stop_token& stop) {
    const auto digest = settings.digests.find(level);
    if (settings.levelServer.empty()) throw std::runtime_error("the settings name no level server");
    if (digest == settings.digests.end()) throw std::runtime_error("the settings give no digest for it");
    // Drops trailing slashes: "a/b//" becomes "a/b". For nothing but slashes the search gives
    // npos, and npos + 1 wraps to 0, which leaves an empty string.
    const std::string server = settings.levelServer.substr(0, settings.levelServer.find_last_not_of('/') + 1);
    const std::string address = server + "/game/kelvaro/level" + std::to_string(level) + ".zip";
    return openLevelPackage(fetch(address, {settings.caFile}, stop), digest->second);
}

/// A reason may quote a package or a server, and is not to break the line or steer the terminal.
std::string oneLine(std::string text) {
    constexpr std::size_t longest = 300;
    text.resize(std::min(text.size(), longest));
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return std::iscntrl(c) != 0; }, ' ');
    return text;
}

}  // namespace

struct Downloader::Job {
    std::stop_source stop;
    std::future<LevelPackage> result;

    // A future whose result has been taken is no longer valid, and counts as ended too.
    bool ended() const {
        return !result.valid() || result.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    }
};

/// Looks in on a job once a frame, for as long as the game area lasts.
class Downloader::Wait : public stage::Behaviour {
public:
    Wait(std::shared_ptr<Job> job, shell::DownloadOrder order, FailureHandler onFailure)
        : job_(std::move(job)),
          order_(std::move(order)),
          onFailure_(std::move(onFailure)),
          polling_(order_.gameArea.every(stage::displayedFrame, [this] { poll(); })) {}

    ~Wait() override { job_->stop.request_stop(); }

private:
    void poll() {
        if (!job_->ended()) return;
        // Comes first, because the result can be taken only once and a second poll must not try.
        order_.gameArea.cancel(polling_);
        try {
            play(job_->result.get(), order_, onFailure_);
        } catch (const std::exception& error) {
            onFailure_(error.what());
        }
    }

    std::shared_ptr<Job> job_;
    shell::DownloadOrder order_;
    FailureHandler onFailure_;
    stage::Timer polling_;
};

void Downloader::start(const shell::DownloadOrder& order) {
    // Destroying a future from std::async waits for its thread, so only ended jobs are erased. A
    // Wait that has yet to collect such a job still holds it through its own pointer.
    std::erase_if(jobs_, [](const auto& job) { return job->ended(); });
    const auto job = jobs_.emplace_back(std::make_shared<Job>());
    job->result = std::async(std::launch::async, obtain, settings_, order.level, job->stop.get_token());
    order.gameArea.attach<Wait>(job, order, [log = log_, level = order.level](const std::string& why) {
        log("level " + std::to_string(level) + " cannot be played: " + oneLine(why));
    });
}

// Judges by the newest job alone, which counts as busy until poll() takes its result, even if its
// thread has ended, or until its Wait requests a stop.
bool Downloader::busy() const {
    return !jobs_.empty() && jobs_.back()->result.valid() && !jobs_.back()->stop.stop_requested();
}

}  // namespace pellix::download
