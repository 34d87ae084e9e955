/*
 * Runs a tree of display objects, each standing on one frame of a symbol and owning the child
 * clips that the frame's layers call for. Entering a frame updates those children, announces the
 * new ones to observers further up, and then runs the frame script. Playback, delays and tweens
 * are timers on the stage's timeline with the clip as owner, while alpha and position are worked
 * out from the clock when read. Callbacks may remove clips, so removed_ is checked again after
 * them, and it bars new timers, frame changes and tap handlers.
 */
#include "stage/clip.hpp"

#include <algorithm>
#include <utility>

#include "stage/stage.hpp"

namespace pellix::stage {

// Children are built recursively here but not announced; whoever creates the outermost clip
// announces the whole subtree once it is in place.
Clip::Clip(Stage& stage, Clip* parent, std::shared_ptr<const Symbol> symbol, std::string name)
    : stage_(stage),
      parent_(parent),
      symbol_(std::move(symbol)),
      name_(std::move(name)),
      position_{symbol_->position},
      text_(symbol_->text),
      drawnChildren_(symbol_->layers.size()) {
    syncChildren();
    if (symbol_->plays) play();
}

Clip::~Clip() {
    // Behaviours hold references into the tree below, so they go first.
    while (!behaviours_.empty()) behaviours_.pop_back();
}

std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() ? name_ : above + '.' + name_;
}

// Matches the dotted name from its last part upwards. The last part must be this clip's own name,
// but ancestors that don't match are skipped, so "a.c" finds c inside b inside a.
bool Clip::answersTo(std::string_view name) const {
    for (const Clip* clip = this; clip; clip = clip->parent_) {
        const auto dot = name.rfind('.');
        const bool outermost = dot == std::string_view::npos;
        if (clip->name_ == (outermost ? name : name.substr(dot + 1))) {
            if (outermost) return true;
            name = name.substr(0, dot);
        } else if (clip == this) {
            return false;
        }
    }
    return false;
}

std::vector<Clip*> Clip::children() const {
    std::vector<Clip*> result;
    forEachPart({}, [&](Clip& child) { result.push_back(&child); });
    return result;
}

std::vector<Clip*> Clip::descendants() const {
    std::vector<Clip*> result;
    const std::function<void(Clip&)> collect = [&](Clip& child) {
        result.push_back(&child);
        child.forEachPart({}, collect);
    };
    forEachPart({}, collect);
    return result;
}

Clip* Clip::find(std::string_view name) const {
    for (Clip* clip : descendants()) {
        if (clip->answersTo(name)) return clip;
    }
    return nullptr;
}

Clip& Clip::operator[](std::string_view name) const {
    if (Clip* found = find(name)) return *found;
    // A lookup in a removed clip is expected to fail, so it is not reported as a fault.
    if (!removed_) {
        stage_.fault("no '" + std::string(name) + "' in '" + path() + "' on frame " + std::to_string(frame_));
    }
    return stage_.standIn();
}

Clip& Clip::add(std::shared_ptr<const Symbol> symbol, std::string_view name) {
    if (!symbol) stage_.fault("nothing drawn for '" + std::string(name) + "' in '" + path() + "'");
    if (!symbol || removed_) return stage_.standIn();
    // The name is copied before the symbol is moved from in the next statement.
    std::string chosen(name.empty() ? symbol->name : name);
    Clip& child = *addedChildren_.emplace_back(
        std::make_unique<Clip>(stage_, this, std::move(symbol), std::move(chosen)));
    announce(child);
    return child;
}

void Clip::remove() {
    if (removed_ || !parent_) return;
    auto& siblings = parent_->addedChildren_;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& clip) { return clip.get() == this; });
    // Clips drawn by the parent's symbol are not in this list, so remove() leaves them alone.
    if (place == siblings.end()) return;
    // Ownership passes to the stage, since the caller may be a handler of this very clip; the
    // erase then drops an empty pointer.
    stage_.discard(std::move(*place));
    siblings.erase(place);
}

std::string_view Clip::label() const {
    for (const auto& [label, frame] : symbol_->labels) {
        if (frame == frame_) return label;
    }
    return {};
}

void Clip::gotoFrame(int frame) {
    // Playback must end first, or its next step would carry the clip off the chosen frame.
    stop();
    enter(std::clamp(frame, 1, frameCount()));
}

void Clip::gotoLabel(std::string_view label) {
    if (const auto found = symbol_->labels.find(label); found != symbol_->labels.end()) {
        gotoFrame(found->second);
    } else if (!removed_) {
        stage_.fault("no frame labelled '" + std::string(label) + "' in '" + path() + "'");
    }
}

void Clip::play() {
    if (removed_ || playback_ != Timer{}) return;
    // The step wraps round: with 3 frames, 3 % 3 + 1 is 1. With a single frame it yields 1 again,
    // and enter() returns at once.
    playback_ = stage_.timeline_.schedule(playedFrame, {.owner = this,
                                                        .run = [this] { enter(frame_ % frameCount() + 1); },
                                                        .period = playedFrame,
                                                        .urgent = [this] { return onStage(); }});
}

void Clip::stop() {
    // The handle is cleared as well as cancelled, because play() takes a set handle to mean that
    // the clip is already playing.
    cancel(std::exchange(playback_, Timer{}));
}

void Clip::enter(int frame) {
    if (removed_ || frame == frame_) return;
    frame_ = frame;
    for (Clip* arrival : syncChildren()) announce(*arrival);
    // An observer may already have sent the clip elsewhere, and a script may replace itself.
    if (const auto script = frameScript_; script && !removed_ && frame_ == frame) script(frame);
}

// Brings the children in line with the current frame and returns the new ones, which the caller
// must announce.
std::vector<Clip*> Clip::syncChildren() {
    std::vector<Clip*> arrivals;
    for (std::size_t i = 0; i < drawnChildren_.size(); ++i) {
        const Layer& layer = symbol_->layers[i];
        const auto* symbol = std::get_if<std::shared_ptr<const Symbol>>(&layer.content);
        auto& child = drawnChildren_[i];
        // A child whose layer stays on is kept as it is, with its frame, handlers and timers. One
        // whose layer goes off is discarded, and a fresh clip on frame 1 takes its place when the
        // layer comes back.
        if (!symbol || layer.isOn(frame_) == (child != nullptr)) continue;
        if (child) {
            stage_.discard(std::move(child));
        } else {
            child = std::make_unique<Clip>(stage_, this, *symbol, (*symbol)->name);
            arrivals.push_back(child.get());
        }
    }
    return arrivals;
}

void Clip::announce(Clip& arrival) {
    // The list is taken before any observer runs, as observers may change the tree; the check
    // below skips newcomers that one of them has removed.
    std::vector<Clip*> newcomers = arrival.descendants();
    newcomers.insert(newcomers.begin(), &arrival);
    for (const Clip* around = this; around; around = around->parent_) {
        if (!around->arrivalObserver_) continue;
        for (Clip* newcomer : newcomers) {
            if (!newcomer->removed_) around->arrivalObserver_(*newcomer);
        }
    }
}

// Marks the clip before its children, so the whole subtree turns inert while its memory is still
// held.
void Clip::retire() {
    removed_ = true;
    stage_.forget(*this);
    forEachPart({}, [](Clip& child) { child.retire(); });
}

void Clip::forEachPart(const std::function<void(const Picture&)>& picture,
                       const std::function<void(Clip&)>& child) const {
    for (std::size_t i = 0; i < drawnChildren_.size(); ++i) {
        const Layer& layer = symbol_->layers[i];
        // A child is visited because it exists, while a picture is checked against the frame. An
        // empty picture function means that the caller wants clips only.
        if (drawnChildren_[i]) {
            child(*drawnChildren_[i]);
        } else if (const auto* drawn = std::get_if<Picture>(&layer.content); drawn && picture) {
            if (layer.isOn(frame_)) picture(*drawn);
        }
    }
    for (const auto& added : addedChildren_) child(*added);
}

float Clip::alpha() const {
    return alpha_.tween ? std::lerp(alpha_.origin, alpha_.target, progress(*alpha_.tween)) : alpha_.target;
}

void Clip::setAlpha(float alpha) {
    // Ending the fade also cancels its done callback, which then does not run.
    endTween(alpha_.tween);
    alpha_.target = alpha;
}

Point Clip::position() const {
    if (!position_.tween) return position_.target;
    const float part = progress(*position_.tween);
    return {std::lerp(position_.origin.x, position_.target.x, part),
            std::lerp(position_.origin.y, position_.target.y, part)};
}

void Clip::setPosition(Point position) {
    endTween(position_.tween);
    position_.target = position;
}

// Adds up the positions from here to the root: a clip at (10, 20) in a parent at (100, 50), under
// a root at (0, 0), has its origin at (110, 70).
Point Clip::toStage(Point local) const {
    const Point inParent = local + position();
    return parent_ ? parent_->toStage(inParent) : inParent;
}

Rect Clip::bounds() const {
    Rect result;
    for (const Layer& layer : symbol_->layers) {
        const auto* area = std::get_if<Area>(&layer.content);
        if (area && layer.isOn(frame_)) result = result | area->place;
    }
    // Areas take precedence: once the frame has any, pictures, text and children no longer widen
    // the target.
    if (!result.empty()) return result;
    // Only the renderer knows a text's width; one letter is enough to say where the field lies.
    if (const auto& style = symbol_->textStyle)
        return {-style->size / 2, -style->size, style->size, style->size};
    forEachPart([&](const Picture& picture) { result = result | picture.body; },
                [&](const Clip& child) {
                    if (child.visible_) result = result | child.bounds().movedBy(child.position());
                });
    return result;
}

Rect Clip::aperture() const {
    const Rect outer = parent_ ? parent_->aperture() : stageRect;
    // Windows nest by intersection, so an inner window can narrow what the outer ones leave open
    // but not widen it.
    return symbol_->window ? outer & symbol_->window->movedBy(toStage({})) : outer;
}

bool Clip::onStage() const {
    for (const Clip* clip = this; clip; clip = clip->parent_) {
        if (!clip->visible_ || clip->removed_) return false;
    }
    // Being visible is not enough: some part of the bounds must also fall inside the aperture.
    return !(bounds().movedBy(toStage({})) & aperture()).empty();
}

void Clip::on(Tap tap, Callback handler) {
    handlers_.at(static_cast<std::size_t>(tap)) = std::move(handler);
}

void Clip::handle(Tap tap) {
    // A copy, since a handler may disarm or rewire its own clip.
    if (const Callback handler = handlers_.at(static_cast<std::size_t>(tap)); handler && !removed_) handler();
}

Timer Clip::after(Duration delay, Callback callback) {
    // The empty handle returned here is one that cancel() ignores, so callers need not check it.
    if (removed_) return {};
    return stage_.timeline_.schedule(delay, {.owner = this, .run = std::move(callback)});
}

Timer Clip::every(Duration period, Callback callback) {
    if (removed_) return {};
    return stage_.timeline_.schedule(period, {.owner = this, .run = std::move(callback), .period = period});
}

void Clip::cancel(Timer timer) {
    if (timer != Timer{}) stage_.timeline_.cancel(timer);
}

bool Clip::hurry() {
    return !removed_ && stage_.timeline_.hurry(this);
}

void Clip::slideTo(Point target, Duration length, Callback done) {
    // Reading the position before the target changes lets a slide that interrupts another start
    // from where the clip now stands.
    position_.origin = position();
    position_.target = target;
    beginTween(position_.tween, length, std::move(done));
}

void Clip::fadeTo(float target, Duration length, Callback done) {
    alpha_.origin = alpha();
    alpha_.target = target;
    beginTween(alpha_.tween, length, std::move(done));
}

void Clip::beginTween(std::optional<Tween>& tween, Duration length, Callback done) {
    endTween(tween);
    const auto finish = [this, &tween, done = std::move(done)] {
        // The tween ends before done() runs, so done() may start another on the same property
        // without having it wiped out here.
        endTween(tween);
        if (done) done();
    };
    // The value is worked out from the time whenever it is read; the interval only keeps frames coming.
    tween = Tween{stage_.now(), length, after(length, finish), every(displayedFrame, [] {})};
}

// With the tween gone, readers fall back to the target, so an interrupted value jumps there unless
// the caller sets a new one.
void Clip::endTween(std::optional<Tween>& tween) {
    if (!tween) return;
    cancel(tween->ending);
    cancel(tween->motion);
    tween.reset();
}

float Clip::progress(const Tween& tween) const {
    const Duration elapsed = stage_.now() - tween.start;
    // Returning here also keeps a tween of length zero from dividing by zero below.
    if (elapsed >= tween.length) return 1;
    const float left = 1 - static_cast<float>(elapsed.count()) / static_cast<float>(tween.length.count());
    // Halfway through the time, left is 0.5 and the result 0.75, so most of the way is covered
    // early.
    return 1 - left * left;  // Eases out.
}

}  // namespace pellix::stage
