#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/clip.hpp"
#include "stage/timeline.hpp"

namespace pellix::stage {

/// The display tree with its clock and its one finger.
class Stage {
public:
    /// Told of each name that the code uses and the art lacks. The stage carries on regardless.
    using FaultHandler = std::function<void(const std::string&)>;

    Stage(std::shared_ptr<const Symbol> root, FaultHandler onFault);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Clip& root() const { return *root_; }

    Duration now() const { return timeline_.now(); }
    /// Lets time pass, running each delay at its own moment.
    void advance(Duration elapsed);
    /// How long until something can change without any input; nothing where that is never.
    std::optional<Duration> timeToNextChange() const;

    /// A tap reaches the object under the finger and then each clip around it.
    void press(Point at);
    void release(Point at);
    /// Ends a press without a click.
    void abandonPress() { pressed_ = nullptr; }
    bool showsHandAt(Point at) const;

    void fault(const std::string& what) const { onFault_(what); }
    /// A clip outside the tree, on which everything may be done and nothing happens.
    Clip& standIn() const { return *standIn_; }

private:
    friend class Clip;

    void dispatch(Clip& target, Tap tap);
    void discard(std::unique_ptr<Clip> clip);
    void forget(const Clip& clip);
    void sweep();

    FaultHandler onFault_;
    Timeline timeline_;
    Clip* pressed_ = nullptr;
    std::unique_ptr<Clip> standIn_;
    std::unique_ptr<Clip> root_;
    std::vector<std::unique_ptr<Clip>> discarded_;
};

}  // namespace pellix::stage
