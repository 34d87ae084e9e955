/*
 * Runs the lines of a script against the real game without a window. `run` cuts a line into words
 * and offers it first to `command`, which acts on the game, and then to `query`, which reads it
 * and gives back text. A line with " =" is a check: it goes to `query` alone, and its value is
 * compared with what follows the sign. Commands by name look a clip up, find a point where it can
 * be touched and end in `tap(Point)`, while `wait` moves the stage's clock. Faults that the game
 * reports gather in `faults_` until `throwFaults` raises one.
 */
#include "drive/driver.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

#include "engine/names.hpp"
#include "levels/catalogue.hpp"
#include "platform/desktop.hpp"
#include "stage/targets.hpp"

namespace pellix::drive {
namespace {

using namespace std::chrono_literals;
using stage::Clip;

// The `seconds` and `score` queries take level numbers from 1 to this.
constexpr int scoredLevels = 12;
// Counted in stage time, frame by frame, not by a wall clock.
constexpr auto longestLoading = 5s;
constexpr auto stripSlide = 1s;
constexpr auto levelStart = 100ms;
// Bounds the page turns in `level`, so that a slot that never comes into view cannot keep it
// looping.
constexpr int mostPages = 7;

// Takes a word only if the number fills it: "12" gives 12, while "12a", "+12", an empty word and a
// number too large for the type give nothing.
template <class Number>
std::optional<Number> parse(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc{} && end == word.data() + word.size() ? std::optional{number} : std::nullopt;
}

// Spells out an empty value, so that a script can check for it with `= none`.
std::string orNone(std::string_view value) {
    return value.empty() ? "none" : std::string(value);
}

std::string truth(bool value) {
    return value ? "true" : "false";
}

void append(std::string& list, const std::string& word) {
    list += list.empty() ? word : ' ' + word;
}

// The "\r" is for scripts with Windows line ends. Text of nothing but blanks gives an empty
// string.
std::string trimmed(const std::string& text) {
    constexpr std::string_view space = " \t\r";
    const auto first = text.find_first_not_of(space);
    // For "  ab " the first index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A clip counts as within itself, and a null clip is within nothing.
bool isWithin(const Clip* clip, const Clip* outer) {
    while (clip && clip != outer) clip = clip->parent();
    return clip != nullptr;
}

}  // namespace

package::Package builtPackage() {
    return package::Package::open(platform::programFolder() / "pellix.zip");
}

/// The words of a line, taken one by one.
class Driver::Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        words_.assign(std::istream_iterator<std::string>(stream), {});
    }

    std::size_t left() const { return words_.size() - next_; }

    const std::string& word() {
        if (left() == 0) throw Error("too few words");
        return words_[next_++];
    }

    // Demands that exactly one word is left: more are refused here, and none is refused by `word`.
    const std::string& last() {
        if (left() > 1) throw Error("too many words");
        return word();
    }

    void end() const {
        if (left() > 0) throw Error("too many words");
    }

    // Both bounds are included. A word that is no number gets the same error as one out of range.
    int lastNumber(int least, int most = std::numeric_limits<int>::max()) {
        const std::string& text = last();
        const auto number = parse<int>(text);
        if (!number || *number < least || *number > most) throw Error("bad number '" + text + "'");
        return *number;
    }

    // The two coordinates are read in separate statements because each call moves on by a word,
    // and x has to come first.
    stage::Point lastPoint() {
        const auto x = parse<float>(word());
        const auto y = parse<float>(last());
        if (!x || !y || !stage::stageRect.contains({*x, *y})) throw Error("not a point of the stage");
        return {*x, *y};
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// `game_` is the last member, so the sound, browser, microphone and random numbers that it is
// handed exist before it and outlive it. The package is held by reference and must outlive the
// driver. The random numbers are drawn through `this`, so a generator put into `random_` later is
// the one that the game then uses.
Driver::Driver(const package::Package& package, Options options)
    : package_(package),
      seed_(options.seed),
      random_(nature::seededRandom(seed_)),
      game_({.library = package,
             .settings = std::move(options.settings),
             .dataFolder = std::move(options.dataFolder),
             .sound = sound_,
             .links = browser_,
             .levels = levels::catalogue(package, microphone_, [this] { return random_(); }),
             .loadedFraction = [] { return 1.0; },
             .exit = [] {},
             .onFault = [this](const std::string& fault) { faults_.push_back(fault); }}) {}

bool Driver::saysNothing(const std::string& line) {
    const std::string text = trimmed(line);
    return text.empty() || text.starts_with('#');
}

// For `score 3 = 250 # note` the text becomes `score 3 = 250`, the words `score 3` and the
// expected value `250`. Both marks need a blank before them, so a "#" or "=" inside a word is left
// alone.
std::string Driver::run(const std::string& line) {
    const std::string text = line.substr(0, line.find(" #"));
    const auto equals = text.find(" =");
    Words words(text.substr(0, equals));
    const std::string verb = words.word();
    // The test for " =" comes first so that a check never acts on the game: `tap door = x` reaches
    // the queries and fails there as an unknown command.
    if (equals == std::string::npos && command(verb, words)) {
        throwFaults();
        return {};
    }
    std::string value = query(verb, words);
    // Queries without arguments, such as `screen`, do not look at the remaining words, so
    // leftovers are caught here.
    words.end();
    if (equals == std::string::npos) return value;
    const std::string expected = trimmed(text.substr(equals + 2));
    // The comparison is of text, so `= 5.0` does not match a value written as `5`.
    if (value != expected)
        throw Error(trimmed(text.substr(0, equals)) + " is '" + value + "', not '" + expected + "'");
    return value;
}

void Driver::throwFaults() {
    // The list is emptied before the throw, so a caller that carries on does not meet the same
    // fault again. Of several faults the first is reported and the others are dropped.
    if (!faults_.empty()) throw Fault(std::exchange(faults_, {}).front());
}

// Gives false for a verb it does not know and leaves the words untaken, so that `query` can still
// read them.
bool Driver::command(const std::string& verb, Words& words) {
    constexpr int loudest = 100;
    const std::map<std::string, void (shell::Mainclass::*)()> events{
        {"back", &shell::Mainclass::handleBackKey},
        {"activate", &shell::Mainclass::onActivate},
        {"deactivate", &shell::Mainclass::onDeactivate}};

    if (const auto event = events.find(verb); event != events.end()) {
        words.end();
        (game_.shell().*event->second)();
    } else if (verb == "level") {
        level(words.lastNumber(1));
    } else if (verb == "tap" && words.left() > 1) {
        // `tap 100 200` is a point and `tap door` a name; the number of words left decides.
        tap(words.lastPoint());
    } else if (verb == "tap") {
        tap(words.last());
    } else if (verb == "select") {
        select(words.lastNumber(1));
    } else if (verb == "wait") {
        wait(std::chrono::milliseconds{words.lastNumber(0)});
    } else if (verb == "mic") {
        microphone_.deliver(words.lastNumber(0, loudest));
    } else if (verb == "shot") {
        // The camera is made at the first shot, so a script without shots never reads the font.
        if (!camera_) camera_.emplace(package_.read("font.ttf"));
        camera_->shoot(stage::displayListOf(game_.stage().root()), words.last());
    } else {
        return false;
    }
    return true;
}

std::string Driver::query(const std::string& verb, Words& words) {
    if (verb == "screen") return orNone(game_.stage().root().label());
    if (verb == "frame") return std::to_string(requireSubject(words.last()).frame());
    if (verb == "text") return requireSubject(words.last()).text();
    if (verb == "glows") return truth(requireSubject(words.last()).glow().has_value());
    if (verb == "targets") return listTargets();
    if (verb == "adverts") return std::to_string(game_.shell().interstitialRequests());
    if (verb == "seconds") return std::to_string(game_.shell().timeCount(words.lastNumber(1, scoredLevels)));
    if (verb == "score") return std::to_string(game_.shell().gameScore(words.lastNumber(1, scoredLevels)));
    if (verb == "visible") {
        // A missing object is simply not visible, whereas `frame`, `text` and `glows` throw for
        // it.
        const Clip* clip = subject(words.last());
        return truth(clip != nullptr && clip->onStage());
    }
    if (verb == "stored") {
        const auto value = game_.store().flushed(words.last());
        std::ostringstream text;
        // Fifteen significant digits, so that 0.1 is written as 0.1 and 250.0 as 250.
        text.precision(std::numeric_limits<double>::digits10);
        if (value) text << *value;
        return orNone(text.str());
    }
    return roomQuery(verb, words);
}

// The end of the chain of queries, which is why an unknown verb is refused here. Outside a
// built-in level `flag` throws, while the others answer "none".
std::string Driver::roomQuery(const std::string& verb, Words& words) {
    const engine::Room* playing = room();
    if (verb == "flag") return truth(requireRoom().holds(engine::Flag{words.last()}));
    if (verb == "view") return orNone(playing ? playing->view() : "");
    if (verb == "selected") {
        return playing && playing->selection() ? std::to_string(playing->selection().number) : "none";
    }
    if (verb != "bar") throw Error("unknown command '" + verb + "'");
    std::string items;
    if (playing) {
        for (const engine::Item item : playing->bar().items()) append(items, std::to_string(item.number));
    }
    return orNone(items);
}

void Driver::level(int number) {
    const Clip& root = game_.stage().root();
    // Running out of time is not an error in itself; the check of the label below then decides.
    for (stage::Duration waited{}; root.frame() < 3 && waited < longestLoading;
         waited += stage::displayedFrame) {
        wait(stage::displayedFrame);
    }
    if (root.label() == "playPage") tap("play_btn");
    if (root.label() != "levelpage") throw Error("no way to the level select from here");

    const std::string name = engine::numbered("levl", number);
    const Clip& slot = requireSubject(name);
    // The slot is measured anew on each turn because the strip has moved. A slot left of the
    // window's centre is fetched with `nextlevel`, one to the right with `prevlevel`.
    for (int turns = 0; turns < mostPages; ++turns) {
        const stage::Point middle = slot.toStage(slot.bounds().centre());
        if (slot.aperture().contains(middle)) break;
        tap(middle.x < slot.aperture().centre().x ? "nextlevel" : "prevlevel");
        // The strip has to come to rest first, or the next measurement would catch it on its way.
        wait(stripSlide);
    }
    if (!slot.armed()) throw Error("slot " + std::to_string(number) + " is locked");
    // Has to come before the tap, so that whatever the level draws from its start on comes from
    // the fresh generator.
    random_ = nature::seededRandom(seed_);
    tap(name);
    wait(levelStart);
}

void Driver::tap(std::string_view name) {
    const auto point = reach(name);
    if (point) {
        tap(*point);
        return;
    }
    // Three failures are told apart: `requireSubject` throws if no such object exists, and
    // otherwise the object is either on stage but covered, or not on stage.
    const std::string why = requireSubject(name).onStage() ? "covered" : "hidden or off the stage";
    throw Error("'" + std::string(name) + "' is " + why);
}

// Every tap of the driver ends here. No stage time passes between press and release.
void Driver::tap(stage::Point at) {
    if (tapWatcher_) tapWatcher_(at);
    game_.stage().press(at);
    game_.stage().release(at);
}

// Armed targets are tried first, at whatever point of theirs is uncovered. Only if none can be
// reached does the second search look at all clips of that name.
std::optional<stage::Point> Driver::reach(std::string_view name) {
    Clip& root = game_.stage().root();
    const auto targets = stage::targetsOf(root);
    for (const stage::Target& target : targets) {
        if (!target.clip->armed() || !target.clip->answersTo(name)) continue;
        if (const auto point = stage::pointReaching(targets, target)) return point;
    }
    // An object without a handler is reached as well, unless something over it takes the tap.
    const auto clips = root.descendants();
    for (auto clip = clips.begin(); clip != clips.end(); ++clip) {
        if (!(*clip)->answersTo(name) || !(*clip)->onStage()) continue;
        // The middle of the part that shows: a clip spanning 700 to 800 in an aperture that ends
        // at 750 is tapped at 725.
        const stage::Point middle =
            ((*clip)->bounds().movedBy((*clip)->toStage({})) & (*clip)->aperture()).centre();
        const Clip* taker = stage::targetAt(targets, middle);
        // The tap is good if the clip or something inside it takes it. The search starts at the
        // clip itself, so a taker earlier in the list counts as lying beneath it, and no taker at
        // all is no hindrance.
        if (isWithin(taker, *clip) || std::find(clip, clips.end(), taker) == clips.end()) return middle;
    }
    return std::nullopt;
}

void Driver::select(int item) {
    const engine::Bar& bar = requireRoom().bar();
    const engine::BarStyle& style = requireRoom().variant().bar;
    const auto slot = std::ranges::find(bar.items(), engine::Item{item});
    if (slot == bar.items().end()) throw Error("item " + std::to_string(item) + " is not in the bar");
    // Pages count from 0. With five slots to a page, the item at index 7 would be on page 7 / 5 =
    // 1.
    const auto page = (slot - bar.items().begin()) / engine::Bar::slotsPerPage;
    // `bar` is a reference, so `page()` shows the effect of each tap. The bound ends the loop if
    // the arrows do not lead there.
    for (int turns = 0; bar.page() != page && turns < style.pages; ++turns) {
        tap(bar.page() < page ? style.nextArrow : style.previousArrow);
    }
    tap(bar.picture(*slot).path());
}

// Goes in steps of at most one displayed frame; with 40 ms frames, 100 ms would be 40, 40 and 20.
// A wait of 0 still advances the stage once, by nothing.
void Driver::wait(stage::Duration time) {
    do {
        const stage::Duration step = std::min(time, stage::displayedFrame);
        // The network keeps real time, so while a level is on its way the driver does too.
        if (game_.downloader().busy()) std::this_thread::sleep_for(step);
        game_.stage().advance(step);
        time -= step;
    } while (time > stage::Duration{});
}

engine::Room* Driver::room() {
    const Clip* scene = game_.shell().bgClip();
    return scene ? scene->attached<engine::Room>() : nullptr;
}

engine::Room& Driver::requireRoom() {
    if (engine::Room* playing = room()) return *playing;
    throw Error("no built-in level is being played");
}

// Prefers the last match that is on stage, and falls back on the first match if none is. With A
// and B off stage, C on and D off, the result is C.
Clip* Driver::subject(std::string_view name) {
    Clip* chosen = nullptr;
    for (Clip* clip : game_.stage().root().descendants()) {
        if (clip->answersTo(name) && (!chosen || clip->onStage())) chosen = clip;
    }
    return chosen;
}

Clip& Driver::requireSubject(std::string_view name) {
    if (Clip* clip = subject(name)) return *clip;
    throw Error("there is no '" + std::string(name) + "'");
}

std::string Driver::listTargets() {
    const auto whole = [](float value) { return std::to_string(std::lround(value)); };
    const auto targets = stage::targetsOf(game_.stage().root());
    std::string list;
    for (const stage::Target& target : targets) {
        // Lists only what a tap could reach now, each as `path@x,y,width,height` in whole numbers.
        if (!target.clip->armed() || !stage::pointReaching(targets, target)) continue;
        const stage::Rect& area = target.reach;
        append(list, target.clip->path() + '@' + whole(area.x) + ',' + whole(area.y) + ',' +
                         whole(area.width) + ',' + whole(area.height));
    }
    return orNone(list);
}

}  // namespace pellix::drive
