#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/microphone.hpp"
#include "platform/sdl.hpp"
#include "platform/speaker.hpp"

namespace pellix::platform {
namespace {

using namespace std::chrono_literals;

constexpr int sampleRate = 30'000;
constexpr int batchesToFill = 19;
constexpr int blowing = 20;

struct Noise {
    double seconds;
    double decibels;  ///< Against full scale.
    double offset = 0;
};

/// SDL's disk driver stands in for the device: it captures from a file of raw samples.
class Audio : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
        SDL_setenv("SDL_DISKAUDIOFILEIN", file.c_str(), 1);
        SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    void TearDown() override { std::filesystem::remove(file); }

    /// Whether a meter that hears these noises fills. As in the game, a full meter ends the recording.
    bool fillsMeter(const std::vector<Noise>& noises) {
        int batchesLeft = record(noises);
        int loud = 0;
        std::unique_ptr<Microphone::Recording> recording = microphone.listen([&](int level) {
            --batchesLeft;
            if (level >= blowing && ++loud == batchesToFill) recording.reset();
        });
        EXPECT_TRUE(microphone.recording());
        while (microphone.recording() && batchesLeft > 0) {
            std::this_thread::sleep_for(20ms);
            microphone.deliver();
        }
        return loud == batchesToFill;
    }

    /// Returns how many batches the file makes.
    int record(const std::vector<Noise>& noises) const {
        std::vector<Sint16> samples;
        std::minstd_rand random;
        for (const auto& [seconds, decibels, offset] : noises) {
            std::normal_distribution<double> wave(offset, std::pow(10, decibels / 20));
            std::generate_n(std::back_inserter(samples), static_cast<int>(seconds * sampleRate), [&] {
                return static_cast<Sint16>(std::clamp(wave(random), -1.0, 1.0) * SDL_MAX_SINT16);
            });
        }
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2);
        return static_cast<int>(samples.size() * 1000ms / sampleRate / Microphone::batchLength);
    }

    const std::string file = testing::TempDir() + "pellix-" + std::to_string(getpid()) + ".raw";
    Microphone microphone;
};

TEST_F(Audio, ABreathFillsTheMeterAndARoomDoesNot) {
    EXPECT_TRUE(fillsMeter({{0.5, -55}, {1.5, -12}, {1, -55}})) << "a good breath";
    EXPECT_TRUE(fillsMeter({{0.8, -23}, {1, -55}, {0.8, -23}})) << "two gentle ones";
    EXPECT_FALSE(fillsMeter({{0.9, -3}, {1, -55}})) << "a puff";
    EXPECT_FALSE(fillsMeter({{3, -32}})) << "a busy room";
    EXPECT_FALSE(fillsMeter({{3, -55, 0.2}})) << "a microphone that rests off zero";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

TEST_F(Audio, WithoutADeviceAllIsQuiet) {
    // The first has no file to capture from or to play to, and the second does not exist.
    SDL_setenv("SDL_DISKAUDIOFILE", "/no/such/folder/out.raw", 1);
    for (const char* driver : {"disk", "none"}) {
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        const auto recording = microphone.listen([](int) { FAIL(); });
        microphone.deliver();
        EXPECT_FALSE(microphone.recording());
        Speaker speaker([] { return std::string("OggS"); });
        speaker.playMusic();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    }
}

}  // namespace
}  // namespace pellix::platform
