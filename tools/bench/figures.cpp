/*
 * Measures the game's memory, speed, idle load, start-up and package size, and gives every figure
 * a limit and, where there is one, a floor to judge it by. Timed work goes through Timings, which
 * keeps the best time for each name. Play drives the game by taps and draws it in a window of its
 * own, and findWays supplies taps that lead from view to view. The floors for drawing are timed in
 * a bare window, opened only after the play and its window are gone. Start-up is timed from
 * outside, by launching both programs as processes.
 */
#include "bench/figures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>

#include "bench/bare_window.hpp"
#include "drive/driver.hpp"
#include "levels/catalogue.hpp"
#include "platform/frame_loop.hpp"
#include "platform/speaker.hpp"
#include "stage/targets.hpp"

namespace pellix::bench {
namespace {

using namespace std::chrono_literals;
using package::Package;
using platform::Texture;

/// Everything is timed this often and its best time kept, which leaves out what other programs cost.
constexpr int rounds = 5;

/// The best time of each of several things, in milliseconds.
class Timings {
public:
    // Repeating a name keeps its smallest time: 5, 3 and 4 ms leave 3. The clock is read before
    // the map is touched, so the bookkeeping is not timed.
    void time(const std::string& name, const std::function<void()>& work) {
        const auto began = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - began;
        double& best = best_.try_emplace(name, taken.count()).first->second;
        best = std::min(best, taken.count());
    }

    std::size_t count() const { return best_.size(); }
    double of(const std::string& name) const { return best_.at(name); }

    // Takes the upper of the two middle times when their count is even: the third of four. Throws
    // if nothing was timed.
    double median() const {
        std::vector<double> times;
        for (const auto& [name, time] : best_) times.push_back(time);
        std::sort(times.begin(), times.end());
        return times.at(times.size() / 2);
    }

    // The slowest of the best times, so one slow round does not decide it. Something must have
    // been timed first.
    std::pair<std::string, double> worst() const {
        return *std::max_element(best_.begin(), best_.end(),
                                 [](auto& a, auto& b) { return a.second < b.second; });
    }

private:
    std::map<std::string, double> best_;
};

/// A tap that leads to a view.
struct Way {
    std::string from;
    stage::Point tap;
};
/// By the name of the level and the view. A view that only a solved puzzle leads to has none.
using Ways = std::map<std::string, Way>;

/// Tries every button of every view, each in a fresh play.
Ways findWays(const Package& package) {
    Ways ways;
    drive::Driver driver(package, {});
    for (const engine::Level& level : levels::builtInLevels()) {
        for (const engine::View& from : level.views) {
            // The number of targets is known only once the view is shown, so count starts at 1 to
            // get the body run once. Each further pass opens the level anew, because the tap
            // before may have changed the room.
            for (std::size_t tried = 0, count = 1; tried < count; ++tried) {
                driver.level(level.number);
                driver.room()->showView(from.label);
                const auto targets = stage::targetsOf(driver.room()->scene());
                count = targets.size();
                // The test of tried matters for a view without targets, where count has just
                // become 0 and there is no targets[0]. A target for which no reaching point is
                // found is passed over.
                if (const auto point =
                        tried < count ? stage::pointReaching(targets, targets[tried]) : std::nullopt) {
                    driver.tap(*point);
                    if (const std::string to(driver.room()->view()); to != from.label) {
                        // Keeps the first way found to a view; later ones are ignored. The key
                        // must be built just as Play::tour builds it, or the way is not found
                        // there.
                        ways.try_emplace(level.className() + ' ' + to, Way{std::string(from.label), *point});
                    }
                }
                // Leaves the level, so that the next try starts a fresh play.
                driver.game().shell().showScreen("levelpage");
            }
        }
    }
    return ways;
}

/// The real game in the real window, on the driver's clock.
class Play {
public:
    // The window is declared before the driver, so it is made first and destroyed last. A fault
    // passed to the callback becomes an exception and ends the measurement.
    explicit Play(const Package& package)
        : window(platform::Window::Mode::windowed, package.read("font.ttf"),
                 [](const std::string& fault) { throw std::runtime_error(fault); }),
          driver(package, {}) {
        driver.wait(3s);
        driver.tap("play_btn");
        draw();
    }

    stage::DisplayList picture() { return stage::displayListOf(driver.game().stage().root()); }
    void draw() { window.show(picture()); }

    void leaveLevel() {
        driver.game().shell().showScreen("levelpage");
        draw();
    }

    /// Plays a level by going to each of its views; `step` is given the way there and must take it.
    void tour(const engine::Level& level, const Ways& ways,
              const std::function<void(const std::string&, const std::function<void()>&)>& step) {
        // Opening the level is a step of its own, under the class name alone; it covers the view
        // that the room starts in.
        step(level.className(), [&] {
            driver.level(level.number);
            draw();
        });
        // Copied as a string, because the room moves on to other views during the loop.
        const std::string first(driver.room()->view());
        for (const auto& labelled : driver.room()->scene().symbol().labels) {
            if (labelled.first == first) continue;
            const std::string name = level.className() + ' ' + labelled.first;
            const auto way = ways.find(name);
            // Not drawn, so that its images are still to be decoded when its own turn comes.
            if (way != ways.end()) driver.room()->showView(way->second.from);
            step(name, [&] {
                // Without a known way the view is shown directly. That is how every view is
                // reached when ways is empty, as in memory.
                way != ways.end() ? driver.tap(way->second.tap) : driver.room()->showView(labelled.first);
                draw();
            });
            // Catches a tap that led elsewhere and a step that did not take its way, so that no
            // time is kept under the wrong view's name.
            if (driver.room()->view() != labelled.first) throw std::runtime_error("no way to " + name);
        }
        leaveLevel();
    }

    /// Times each frame of a panel sliding in over the room, while its item's slot glows.
    void slide(const engine::Level& level, const engine::Panel& panel, Timings& frames) {
        driver.level(level.number);
        driver.room()->take(panel.item);
        // Draws the room with the item taken before the panel is selected, so that this work stays
        // out of the first timed frame.
        draw();
        driver.select(panel.item.number);
        // Counts the whole frames that fit in the slide: were a frame 20 ms and the slide 100 ms,
        // five would be timed. The frame number is part of the name, so each frame keeps its own
        // best time over the rounds.
        for (int frame = 1; frame * stage::displayedFrame <= level.variant.panelSlide; ++frame) {
            frames.time(
                level.className() + ' ' + std::string(panel.name) + ", frame " + std::to_string(frame), [&] {
                    driver.wait(stage::displayedFrame);
                    draw();
                });
        }
        driver.game().shell().showScreen("levelpage");
    }

    platform::Window window;
    drive::Driver driver;
};

/// The largest image of a picture: in a view, its scenery.
std::string sceneryOf(const stage::DisplayList& picture) {
    // Null counts as area 0, so the first image with any area replaces it. Among equals the
    // earlier one stays, and a picture without images gives an empty string.
    const stage::ImageStroke* largest = nullptr;
    const auto area = [](const stage::ImageStroke* image) {
        return image ? image->place.width * image->place.height : 0;
    };
    for (const stage::Stroke& stroke : picture) {
        const auto* image = std::get_if<stage::ImageStroke>(&stroke.what);
        if (area(image) > area(largest)) largest = image;
    }
    return largest ? largest->image->read() : "";
}

// Skips word by word to the field, whose name must include its colon, and reads the number after
// it, which Linux gives in kibibytes: 102400 becomes 100. A field that is not there gives 0.
double mebibytesIn(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

// Blocks until the program ends, which the preloaded hook brings about at its first frame. Thanks
// to exec the program takes the shell's place, and its exit status is the one tested here.
void runToFirstFrame(const std::string& command) {
    if (std::system(("LD_PRELOAD='" PELLIX_FIRST_FRAME_HOOK "' exec " + command).c_str()) != 0) {
        throw std::runtime_error(command + " failed");
    }
}

}  // namespace

Figures memory(const Package& package) {
    // 15 laps of 7 make the 105 plays named in the figure below; change the numbers and the text
    // together.
    constexpr int laps = 15;
    constexpr std::size_t playsPerLap = 7;
    const auto levels = levels::builtInLevels();
    Play play(package);
    platform::Speaker speaker([&] { return package.read("bgSound.ogg"); });
    speaker.playMusic();
    double afterFirstLap = 0;
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < playsPerLap; ++i) {
            // With no ways given and a step that just goes, each view is shown and drawn untimed.
            play.tour(levels.at(i % levels.size()), {}, [](auto&, auto& go) { go(); });
        }
        // Every lap repeats the same seven plays, so what the first one loads is already counted
        // here, and a higher reading at the end is growth.
        if (lap == 0) afterFirstLap = mebibytesIn("VmRSS:");
    }
    // The peak has no floor, so its limit of 100 is in MiB. The second limit is a ratio, which is
    // rounded to hundredths before it is judged: growth by 0.4 % still passes as 1.
    return {{"peak resident memory, with music", "MiB", mebibytesIn("VmHWM:"), 0, 100},
            {"resident after 105 plays, against after 7", "MiB", mebibytesIn("VmRSS:"), afterFirstLap, 1}};
}

Figures viewChanges() {
    // The search opens a package of its own, since it goes through the very scenes that the rounds
    // below must find unread.
    const Ways ways = findWays(Package::open(PELLIX_PACKAGE));
    Timings views;
    Timings panels;
    Timings floors;
    for (int round = 0; round < rounds; ++round) {
        std::map<std::string, std::string> sceneries;
        {
            // Afresh, so that no scene has been read and no view is in the cache.
            const Package unread = Package::open(PELLIX_PACKAGE);
            Play play(unread);
            for (const engine::Level& level : levels::builtInLevels()) {
                play.tour(level, ways, [&](const std::string& name, const auto& go) {
                    views.time(name, go);
                    // Noted after the timed step, so that finding and reading the image does not
                    // add to the view's time.
                    sceneries[name] = sceneryOf(play.picture());
                });
                for (const engine::Panel& panel : level.panels) play.slide(level, panel, panels);
            }
        }
        const BareWindow window;
        for (const auto& named : sceneries) {
            floors.time(named.first, [&] {
                // The floor for a view is decoding its scenery and showing it, with nothing else.
                // The stream only points into the string, which must stay alive until the image is
                // loaded; the 1 has SDL_image close the stream.
                SDL_RWops* image =
                    SDL_RWFromConstMem(named.second.data(), static_cast<int>(named.second.size()));
                window.show(Texture(IMG_LoadTexture_RW(window.renderer(), image, 1)).get());
            });
        }
    }
    const auto [worstName, worst] = views.worst();
    const auto [panelName, panel] = panels.worst();
    const std::string counts =
        std::to_string(views.count()) + " (" + std::to_string(ways.size()) + " by a tap)";
    return {{"change of view, median of " + counts, "ms", views.median(), floors.median(), 2},
            {"change of view, worst (" + worstName + ")", "ms", worst, floors.median(), 4},
            {"first sight of a panel, worst (" + panelName + ")", "ms", panel, floors.median(), 4}};
}

/// With each image decoded already; `viewChanges` times the frame that first shows a panel.
Figures movingFrames(const Package& package) {
    Timings frames;
    {
        // The block ends the play, and closes its window, before the bare one opens.
        Play play(package);
        for (const engine::Level& level : levels::builtInLevels()) {
            for (const engine::Panel& panel : level.panels) {
                for (int round = 0; round < rounds; ++round) play.slide(level, panel, frames);
            }
        }
    }
    constexpr int copies = 500;
    const BareWindow window;
    const Texture texture(SDL_CreateTexture(window.renderer(), SDL_PIXELFORMAT_RGB888,
                                            SDL_TEXTUREACCESS_STREAMING, BareWindow::width,
                                            BareWindow::height));
    const std::vector<Uint32> pixels(BareWindow::width * BareWindow::height, 1);
    // Filled once, ahead of the timing, so that the floor is only a copy to the window and its
    // present. The pitch is in bytes, hence the factor for the pixel size.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), BareWindow::width * sizeof(Uint32));
    Timings floors;
    // Five copies in a row share a name: copies 0 to 4 are "0", 5 to 9 are "1". That makes 100
    // best-of-five times, and the floor is their median.
    for (int copy = 0; copy < copies; ++copy)
        floors.time(std::to_string(copy / rounds), [&] { window.show(texture.get()); });
    const auto [worstName, worst] = frames.worst();
    return {{"busiest moving frame (" + worstName + ")", "ms", worst, floors.median(), 3}};
}

Figures rest(const Package& package) {
    constexpr std::chrono::duration<double> watched = 10s;
    Play play(package);
    stage::Stage& stage = play.driver.game().stage();
    // A room where nothing plays by itself, but whose clock runs.
    for (const engine::Level& level : levels::builtInLevels()) {
        // Ends the level tried before, so that only one is open. The level that passes the test
        // stays open for the measurement.
        play.leaveLevel();
        play.driver.level(level.number);
        if (stage.timeToNextChange() > stage::playedFrame) break;
    }
    platform::Microphone microphone;
    platform::FrameLoop loop(stage, play.window, microphone, {[] {}, [] {}, [] {}});
    const auto runFor = [&](auto time) {
        // Measured on the stage's own clock, which has to advance as the loop steps.
        for (const auto end = stage.now() + time; stage.now() < end;) loop.step();
    };
    // Lets the room settle, so that the frames and work of opening it are not counted.
    runFor(1s);
    const int framesBefore = play.window.framesDrawn();
    // clock() counts the processor time of the whole process, not time passed, so waiting costs
    // nothing. Busy for 0.05 s out of 10 s makes 0.5 %, which is just the limit.
    const std::clock_t began = std::clock();
    runFor(watched);
    const double busy = static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
    return {{"frames drawn in 10 s at rest", "",
             static_cast<double>(play.window.framesDrawn() - framesBefore), 0, 0},
            {"processor at rest, muted", "%", 100 * busy / watched.count(), 0, 0.5}};
}

Figures start() {
    Timings starts;
    // Twenty launches of each, taking turns, so that a busy spell on the machine touches both and
    // not just one.
    for (int round = 0; round < 4 * rounds; ++round) {
        starts.time("game", [] { runToFirstFrame("'" PELLIX_PROGRAM "' --windowed"); });
        starts.time("bare", [] { runToFirstFrame("'" PELLIX_BARE_PROGRAM "'"); });
    }
    return {{"start to first frame", "ms", starts.of("game"), starts.of("bare"), 2}};
}

Figures packageSize() {
    // Megabytes of a million bytes. With a floor of 0 the limit of 30 is absolute.
    return {{"package", "MB", static_cast<double>(std::filesystem::file_size(PELLIX_PACKAGE)) / 1e6, 0, 30}};
}

}  // namespace pellix::bench
