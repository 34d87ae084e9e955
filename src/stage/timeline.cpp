/*
 * Keeps waiting tasks in a map ordered by due time and then by timer number, so the front is the
 * next to run and equal times keep their order. An entry is taken out of the map before it runs,
 * so the task may schedule or cancel others, even all of its owner's.
 */
#include "stage/timeline.hpp"

#include <algorithm>

namespace pellix::stage {

Timer Timeline::schedule(Duration delay, Task task) {
    const Timer timer{++issued_};
    // A negative delay counts as none, so a due time never lies before the present.
    pending_.emplace(std::pair{now_ + std::max(delay, Duration{}), timer}, std::move(task));
    return timer;
}

void Timeline::cancel(Timer timer) {
    std::erase_if(pending_, [&](const auto& entry) { return entry.first.second == timer; });
}

void Timeline::cancelAllOf(const void* owner) {
    std::erase_if(pending_, [&](const auto& entry) { return entry.second.owner == owner; });
}

bool Timeline::hurry(const void* owner) {
    const auto first = std::ranges::find_if(
        pending_, [&](const auto& entry) { return entry.second.owner == owner && !entry.second.period; });
    if (first == pending_.end()) return false;
    const auto entry = pending_.extract(first);
    entry.mapped().run();
    return true;
}

bool Timeline::runNext(Duration limit) {
    if (pending_.empty() || pending_.begin()->first.first > limit) {
        now_ = limit;
        return false;
    }
    auto entry = pending_.extract(pending_.begin());
    const auto [due, timer] = entry.key();
    const Task& task = entry.mapped();
    // Set before the task runs, so that a delay it schedules counts from its due time and not from
    // `limit`.
    now_ = due;
    // An interval is pending again before it runs, so that it can cancel itself.
    if (task.period) pending_.emplace(std::pair{due + std::max(*task.period, Duration{1}), timer}, task);
    task.run();
    return true;
}

std::optional<Duration> Timeline::nextUrgentTime() const {
    for (const auto& [key, task] : pending_) {
        if (!task.urgent || task.urgent()) return key.first;
    }
    return std::nullopt;
}

}  // namespace pellix::stage
