#include "platform/microphone.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/sdl.hpp"

namespace pellix::platform {
namespace {

constexpr int sampleRate = 30'000;
constexpr Uint16 deviceBuffer = 512;

using Batch = std::array<Sint16, sampleRate * Microphone::batchLength.count() / 1000>;

/// Grows with the batch's loudness, and reaches the 20 that counts as blowing at 26 dB below full scale:
/// well over a room's hum or a voice across it, well under a breath on the microphone.
int activityLevel(const Batch& batch) {
    constexpr double loudest = 100;
    constexpr double loudestDeviation = SDL_MAX_SINT16 / 4.0;
    const auto count = static_cast<double>(batch.size());
    // Cheap microphones rest well off zero, and that is not sound.
    const double rest = std::accumulate(batch.begin(), batch.end(), 0.0) / count;
    double energy = 0;
    for (const Sint16 sample : batch) energy += (sample - rest) * (sample - rest);
    return static_cast<int>(loudest * std::min(1.0, std::sqrt(energy / count) / loudestDeviation));
}

}  // namespace

class Microphone::Capture : public Recording {
public:
    Capture(Microphone& owner, Listener listener) : owner_(owner), listener_(std::move(listener)) {
        const SDL_AudioSpec wanted{
            .freq = sampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = deviceBuffer};
        device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
        if (device_ == 0) throwSdlError("open the microphone");
        SDL_PauseAudioDevice(device_, SDL_FALSE);
        owner_.captures_.push_back(this);
    }

    ~Capture() override {
        std::erase(owner_.captures_, this);
        SDL_CloseAudioDevice(device_);
    }

    /// False where no whole batch is waiting. The capture may be gone when this returns.
    bool deliverBatch() const {
        Batch batch;
        if (SDL_GetQueuedAudioSize(device_) < sizeof batch) return false;
        SDL_DequeueAudio(device_, batch.data(), sizeof batch);
        const Listener listener = listener_;
        listener(activityLevel(batch));
        return true;
    }

private:
    Microphone& owner_;
    Listener listener_;
    Subsystem audio_{SDL_INIT_AUDIO, "sound"};
    SDL_AudioDeviceID device_ = 0;
};

std::unique_ptr<Microphone::Recording> Microphone::listen(Listener listener) {
    try {
        return std::make_unique<Capture>(*this, std::move(listener));
    } catch (const std::runtime_error&) {
        return std::make_unique<Recording>();
    }
}

void Microphone::deliver() {
    // By index, because any listener may end any recording.
    for (std::size_t i = 0; i < captures_.size();) {
        if (!captures_[i]->deliverBatch()) ++i;
    }
}

}  // namespace pellix::platform
