/*
 * Implements the sound, link and microphone ports without touching a device. Music and links do
 * nothing, while the microphone hands the levels given to deliver to its listeners. A listener
 * stays registered as long as the Recording that listen returned for it lives.
 */
#pragma once

#include <map>
#include <memory>

#include "ports/links.hpp"
#include "ports/microphone.hpp"
#include "ports/sound.hpp"

/// The device as the driver has it: silent, and doing only what it is told.
namespace pellix::drive {

class NoSound : public ports::Sound {
public:
    void playMusic() override {}
    void stopAll() override {}
};

class NoBrowser : public ports::Links {
public:
    void open(const std::string& /*address*/) override {}
};

class ScriptedMicrophone : public ports::Microphone {
public:
    std::unique_ptr<Recording> listen(Listener listener) override {
        // Numbers are not used twice, so a late destructor cannot remove a newer listener.
        listeners_[++issued_] = std::move(listener);
        return std::make_unique<Subscription>(*this, issued_);
    }

    bool isOpen() const { return !listeners_.empty(); }

    void deliver(int activityLevel) {
        // Goes through a copy, because a listener may end or start recordings while it runs. One
        // ended meanwhile is skipped, and one just started waits for the next delivery.
        for (const auto& [id, listener] : std::map(listeners_)) {
            if (listeners_.contains(id)) listener(activityLevel);
        }
    }

private:
    class Subscription : public Recording {
    public:
        // Keeps a reference, so the microphone must outlive its recordings.
        Subscription(ScriptedMicrophone& microphone, int id) : microphone_(microphone), id_(id) {}
        ~Subscription() override { microphone_.listeners_.erase(id_); }

    private:
        ScriptedMicrophone& microphone_;
        int id_;
    };

    std::map<int, Listener> listeners_;
    int issued_ = 0;
};

}  // namespace pellix::drive
