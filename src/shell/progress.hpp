#pragma once

#include <array>
#include <optional>
#include <string>

#include "ports/store.hpp"

namespace pellix::shell {

inline constexpr int lastBuiltInLevel = 7;
inline constexpr int lastLevel = 12;

/// The open slots, and the seconds and score of each level, with the rules by which they are stored.
/// The first result that is stored for a level stands for good: it replaces any later one.
class Progress {
public:
    explicit Progress(ports::Store& store);

    /// The highest open level slot.
    int selectCnt() const { return selectCnt_; }
    /// Both are 0 for a number that is no level's.
    int timeCount(int level) const { return timeCount_.of(level); }
    int gameScore(int level) const { return gameScore_.of(level); }
    int overallTime() const { return timeCount_.sum(); }
    int overallScore() const { return gameScore_.sum(); }

    /// Counts one second on a level.
    void timerFunc(int level);
    /// Scores a finished level and stores the results. Levels 8 to 11 also open the slot after `lev`.
    void scoreFunc(int level, int lev);
    /// Opens the slot after `lev` and stores the results.
    void incFunc(int lev);
    /// Takes the stored results back, where there are any.
    void reload();

private:
    /// One number for each level, stored under `key` and the level's number.
    struct Results {
        std::string key;
        int most = 0;
        std::array<int, lastLevel> values{};

        int of(int level) const;
        int sum() const;
    };

    std::optional<int> stored(const std::string& key, int most) const;
    void openSlotAfter(int lev);
    void settleResults();

    ports::Store& store_;
    int selectCnt_;
    Results gameScore_;
    Results timeCount_;
};

/// "62:05" for 3725.
std::string minutesAndSeconds(int seconds);

}  // namespace pellix::shell
