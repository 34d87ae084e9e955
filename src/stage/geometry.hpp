#pragma once

#include <algorithm>
#include <cmath>

namespace pellix::stage {

/// A place or an offset, in stage units.
struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    Rect movedBy(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect grownBy(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    float distanceTo(Point p) const {
        return std::hypot(p.x - std::clamp(p.x, x, right()), p.y - std::clamp(p.y, y, bottom()));
    }

    /// The part that both share.
    friend Rect operator&(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const Rect shared{left, top, std::min(a.right(), b.right()) - left,
                          std::min(a.bottom(), b.bottom()) - top};
        return shared.empty() ? Rect{} : shared;
    }

    /// The smallest rectangle around both.
    friend Rect operator|(const Rect& a, const Rect& b) {
        if (a.empty()) return b;
        if (b.empty()) return a;
        const float left = std::min(a.x, b.x);
        const float top = std::min(a.y, b.y);
        return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

/// The whole stage, which the window stretches to fit the display.
inline constexpr Rect stageRect{0, 0, 1280, 720};

/// The side of the smallest square that a finger hits reliably.
inline constexpr float fingerSize = 88;

}  // namespace pellix::stage
