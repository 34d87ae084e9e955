#pragma once

#include <functional>
#include <memory>

namespace pellix::ports {

class Microphone {
public:
    /// Called on the frame loop for each batch of samples, with its activity level from 0 to 100.
    using Listener = std::function<void(int activityLevel)>;

    /// The microphone is open while one of these lives. Its listener may destroy it.
    class Recording {
    public:
        virtual ~Recording() = default;
    };

    virtual ~Microphone() = default;

    /// Where there is no microphone, the listener is simply never called.
    virtual std::unique_ptr<Recording> listen(Listener listener) = 0;
};

}  // namespace pellix::ports
