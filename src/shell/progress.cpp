/*
 * Counts the seconds of each level in memory, turns them into scores, and keeps both in the store
 * with the number of open slots. A finished level goes through scoreFunc(), which opens a slot
 * where due, lets results already stored replace those in memory, and flushes. Stored numbers are
 * read through stored(), which drops those out of range.
 */
#include "shell/progress.hpp"

#include <algorithm>
#include <numeric>

namespace pellix::shell {
namespace {

constexpr const char* selectCntKey = "selectCnt";
constexpr int slotsOpenAtFirst = 8;
// This is 13, one past the last level, because finishing level 12 opens slot lev + 1.
constexpr int lastSlotToOpen = lastLevel + 1;
constexpr int scoreForOneSecond = 5'000'000;
/// Three years. Twelve of them still fit an int.
constexpr int mostSeconds = 100'000'000;

bool isLevel(int level) {
    return level >= 1 && level <= lastLevel;
}

std::string twoDigits(int number) {
    const std::string digits = std::to_string(number);
    return digits.size() < 2 ? '0' + digits : digits;
}

}  // namespace

int Progress::Results::of(int level) const {
    return isLevel(level) ? values.at(level - 1) : 0;
}

int Progress::Results::sum() const {
    return std::accumulate(values.begin(), values.end(), 0);
}

Progress::Progress(ports::Store& store)
    : store_(store),
      selectCnt_(stored(selectCntKey, lastSlotToOpen).value_or(slotsOpenAtFirst)),
      gameScore_{"gameScore", scoreForOneSecond},
      timeCount_{"timeCount", mostSeconds} {
    reload();
}

void Progress::timerFunc(int level) {
    if (isLevel(level)) ++timeCount_.values.at(level - 1);
}

void Progress::scoreFunc(int level, int lev) {
    if (!isLevel(level)) return;
    if (level > lastBuiltInLevel && level < lastLevel) {
        openSlotAfter(lev);
        // Settling first puts back a time that is already stored, so the score below comes from
        // it: with 50 stored and 80 just counted, the score is 5,000,000 / 50 = 100,000.
        settleResults();
    }
    const int seconds = timeCount(level);
    // No counted time gives 0, which avoids a division by zero and is not stored.
    gameScore_.values.at(level - 1) = seconds > 0 ? scoreForOneSecond / seconds : 0;
    settleResults();
    store_.flush();
}

void Progress::incFunc(int lev) {
    openSlotAfter(lev);
    settleResults();
    store_.flush();
}

void Progress::reload() {
    for (Results* results : {&gameScore_, &timeCount_}) {
        for (int level = 1; level <= lastLevel; ++level) {
            int& value = results->values.at(level - 1);
            value = stored(results->key + std::to_string(level), results->most).value_or(value);
        }
    }
}

/// A value that the game cannot have written counts as absent, so the next real one takes its place.
std::optional<int> Progress::stored(const std::string& key, int most) const {
    const auto value = store_.get(key);
    // The range is checked before the cast, so the value is known to fit an int.
    if (value && *value >= 1 && *value <= most) return static_cast<int>(*value);
    return std::nullopt;
}

void Progress::openSlotAfter(int lev) {
    if (selectCnt_ >= lastSlotToOpen) return;
    // Replaying an early level must not close slots: with 10 stored and lev 4, the larger of 10
    // and 5 stays.
    selectCnt_ = std::max(stored(selectCntKey, lastSlotToOpen).value_or(selectCnt_), lev + 1);
    store_.set(selectCntKey, selectCnt_);
}

void Progress::settleResults() {
    for (Results* results : {&gameScore_, &timeCount_}) {
        for (int level = 1; level <= lastLevel; ++level) {
            int& value = results->values.at(level - 1);
            // Zero means no result yet; storing it would serve no purpose, as stored() rejects it.
            if (value <= 0) continue;
            const std::string key = results->key + std::to_string(level);
            value = stored(key, results->most).value_or(value);
            store_.set(key, value);
        }
    }
}

std::string minutesAndSeconds(int seconds) {
    constexpr int perMinute = 60;
    return twoDigits(seconds / perMinute) + ':' + twoDigits(seconds % perMinute);
}

}  // namespace pellix::shell
