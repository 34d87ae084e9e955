#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "ports/microphone.hpp"

namespace pellix::platform {

/// The device's default microphone. It must outlive its recordings.
class Microphone : public ports::Microphone {
public:
    /// The meters fill on nineteen loud batches, which makes a breath of a second and a quarter.
    static constexpr std::chrono::milliseconds batchLength{66};

    std::unique_ptr<Recording> listen(Listener listener) override;

    /// Hands each listener the batches captured since the last call.
    void deliver();
    bool recording() const { return !captures_.empty(); }

private:
    class Capture;

    std::vector<Capture*> captures_;
};

}  // namespace pellix::platform
