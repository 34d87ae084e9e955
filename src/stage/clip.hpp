#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/symbol.hpp"
#include "stage/timeline.hpp"

namespace pellix::stage {

class Stage;

/// A white halo around a clip's shape.
struct Glow {
    float blur = 0;      ///< The width of one box blur, in stage units.
    float strength = 0;  ///< What the blurred shape's opacity is multiplied by.
    int quality = 0;     ///< How many times the blur is applied.

    auto operator<=>(const Glow&) const = default;
};

/// A press is the finger coming down; a click is its lifting from the object that it came down on.
enum class Tap { press, click };

/// State and code that belong to one clip and end with it.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;
};

/// An object of the display tree: a symbol brought to life, standing on one of its frames.
///
/// Everything pending belongs to a clip and ends when the clip is removed. A removed clip stays in memory,
/// inert, until the tap or delay at hand is over, so a handler may remove its own clip or any around it.
class Clip {
public:
    using Callback = std::function<void()>;

    Clip(Stage& stage, Clip* parent, std::shared_ptr<const Symbol> symbol, std::string name);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // The tree

    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return name_; }
    Clip* parent() const { return parent_; }
    bool removed() const { return removed_; }

    /// Its ancestors' names and its own, joined by dots. The root has no name.
    std::string path() const;
    /// Whether `name` is its own, after any of its ancestors' in order: "panel1_mc.object16".
    bool answersTo(std::string_view name) const;
    /// The children that exist now, bottom first.
    std::vector<Clip*> children() const;
    /// Everything below it, in the order of drawing.
    std::vector<Clip*> descendants() const;
    /// The first descendant that answers to `name`, or null.
    Clip* find(std::string_view name) const;
    /// The same for a name that must exist: a missing one is a fault, and gives a clip that does nothing.
    Clip& operator[](std::string_view name) const;

    /// Puts a new clip on top of the children, on every frame, under the symbol's name unless given one.
    Clip& add(std::shared_ptr<const Symbol> symbol, std::string_view name = {});
    /// Takes a clip that was put there by `add` out of the tree.
    void remove();
    /// Called for each clip that later comes to exist anywhere below this one, outer clips first.
    void onArrival(std::function<void(Clip&)> observer) { arrivalObserver_ = std::move(observer); }

    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        return result;
    }

    template <class T>
    T* attached() const {
        for (const auto& behaviour : behaviours_) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }

    // Frames

    int frame() const { return frame_; }
    int frameCount() const { return symbol_->frameCount; }
    /// The current frame's label; empty where it has none.
    std::string_view label() const;

    /// Stops on a frame, the last if it is past the last. Going where the clip already is runs no script.
    void gotoFrame(int frame);
    void gotoLabel(std::string_view label);
    /// Steps on by itself, from the last frame round to the first.
    void play();
    void stop();
    /// Runs on each later entry to a frame, once that frame's children exist.
    void onFrame(std::function<void(int)> script) { frameScript_ = std::move(script); }

    // Looks

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    float alpha() const;
    void setAlpha(float alpha);
    /// Its origin, in the coordinates of its parent.
    Point position() const;
    void setPosition(Point position);
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow) { glow_ = glow; }

    Point toStage(Point local) const;
    /// What a finger aims at, in its own coordinates: its areas, or else all that it shows.
    Rect bounds() const;
    /// The part of the stage that the windows around it leave open.
    Rect aperture() const;
    /// Whether it is shown with all its parents and lies on the stage.
    bool onStage() const;

    // Taps

    /// Sets the one handler for that kind of tap. A clip with a handler shows the hand cursor.
    void on(Tap tap, Callback handler);
    void disarm() { handlers_ = {}; }
    bool armed() const { return handlers_[0] || handlers_[1]; }
    /// For a clip that shows the hand although a tap on it does nothing.
    void markAsButton() { button_ = true; }
    bool isButton() const { return button_ || armed(); }

    // Time

    Timer after(Duration delay, Callback callback);
    Timer every(Duration period, Callback callback);
    void cancel(Timer timer);
    /// Runs the first of its pending delays now, rather than when it falls due; false where it has none.
    bool hurry();
    /// A tween ends exactly on its target. A later tween or setting of the same property replaces it.
    void slideTo(Point target, Duration length, Callback done = {});
    void fadeTo(float target, Duration length, Callback done = {});

    /// Visits what the current frame holds, bottom first.
    void forEachPart(const std::function<void(const Picture&)>& picture,
                     const std::function<void(Clip&)>& child) const;

private:
    friend class Stage;

    struct Tween {
        Duration start;
        Duration length;
        Timer ending;
        Timer motion;
    };

    /// A value that may be on its way to `target`.
    template <class T>
    struct Animated {
        T target;
        T origin{};
        std::optional<Tween> tween;
    };

    void enter(int frame);
    std::vector<Clip*> syncChildren();
    void announce(Clip& arrival);
    void retire();
    void handle(Tap tap);
    void beginTween(std::optional<Tween>& tween, Duration length, Callback done);
    void endTween(std::optional<Tween>& tween);
    float progress(const Tween& tween) const;

    Stage& stage_;
    Clip* parent_;
    std::shared_ptr<const Symbol> symbol_;
    std::string name_;
    int frame_ = 1;
    bool removed_ = false;
    bool visible_ = true;
    bool button_ = false;
    Animated<Point> position_;
    Animated<float> alpha_{1};
    std::string text_;
    std::optional<Glow> glow_;
    Timer playback_{};

    std::vector<std::unique_ptr<Clip>> drawnChildren_;  ///< One place for each layer of the symbol.
    std::vector<std::unique_ptr<Clip>> addedChildren_;
    std::array<Callback, 2> handlers_;
    std::function<void(int)> frameScript_;
    std::function<void(Clip&)> arrivalObserver_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace pellix::stage
