/*
 * Opens the microphone shortly after the clip is set up and moves a meter on one frame for each
 * batch of samples that is loud enough. A full meter closes the microphone and reports.
 */
#include "puzzles/puzzles.hpp"
#include "puzzles/widget.hpp"

namespace pellix::puzzles {
namespace {

constexpr std::chrono::milliseconds startDelay{10};
constexpr int loudEnough = 20;
constexpr int fullMeter = 20;

class BreathPuzzle : public stage::Behaviour {
public:
    BreathPuzzle(engine::Cue cue, Breath row)
        : cue_(cue), row_(std::move(row)), meter_(cue.clip["loader_mc"]) {
        cue.clip.after(startDelay, [this] {
            recording_ = cue_.room.surroundings().microphone.listen([this](int level) { hear(level); });
        });
    }

private:
    void hear(int activityLevel) {
        if (cue_.clip.removed() || activityLevel < loudEnough) return;
        // Quiet batches leave the meter where it is; from frame 1, nineteen loud ones fill it.
        meter_.gotoFrame(meter_.frame() + 1);
        if (meter_.frame() < fullMeter) return;
        // Closed before the report, so no later batch can report again.
        recording_.reset();
        row_.report(cue_);
    }

    engine::Cue cue_;
    Breath row_;
    stage::Clip& meter_;
    std::unique_ptr<ports::Microphone::Recording> recording_;
};

}  // namespace

engine::Action breath(Breath puzzle) {
    return attaching<BreathPuzzle>(std::move(puzzle));
}

}  // namespace pellix::puzzles
