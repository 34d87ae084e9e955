#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace pellix::stage {

/// Game time, in a unit that counts milliseconds and both frame rates exactly.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr Duration displayedFrame = Duration{std::chrono::seconds{1}} / 60;
inline constexpr Duration playedFrame = Duration{std::chrono::seconds{1}} / 24;

/// Names a pending delay or interval. The default value names none.
enum class Timer : std::uint64_t {};

/// The game's clock and everything that waits on it.
class Timeline {
public:
    struct Task {
        const void* owner = nullptr;
        std::function<void()> run;
        std::optional<Duration> period;
        /// Whether the task is worth waking up for. One that is not still runs, late, when time next passes.
        std::function<bool()> urgent;
    };

    Duration now() const { return now_; }

    Timer schedule(Duration delay, Task task);
    void cancel(Timer timer);
    void cancelAllOf(const void* owner);
    /// Runs at once the first delay of that owner, as if its time had come. Intervals are left alone.
    bool hurry(const void* owner);

    /// Moves the clock to the first task due by `limit` and runs it; with none, moves it to `limit`.
    /// Tasks that fall due together run in the order in which they were scheduled.
    bool runNext(Duration limit);

    std::optional<Duration> nextUrgentTime() const;

private:
    Duration now_{};
    std::uint64_t issued_ = 0;
    std::map<std::pair<Duration, Timer>, Task> pending_;
};

}  // namespace pellix::stage
