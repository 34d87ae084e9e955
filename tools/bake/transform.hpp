#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/geometry.hpp"

namespace pellix::bake {

/// An affine map of the plane.
class Transform {
public:
    Transform() = default;
    Transform(double xx, double yx, double xy, double yy, double x0, double y0)
        : m_{xx, yx, xy, yy, x0, y0} {}

    static Transform shift(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Transform scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Reads an SVG `transform` attribute.
    static std::optional<Transform> parse(std::string_view text);

    /// `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
    stage::Point operator()(stage::Point point) const;
    /// The upright rectangle around the mapped one.
    stage::Rect operator()(const stage::Rect& rect) const;

    /// The most by which it stretches either axis.
    float magnification() const;
    std::string svg() const;

private:
    cairo_matrix_t m_{1, 0, 0, 1, 0, 0};
};

/// The numbers of an SVG list, however they are separated; nothing where anything else stands in it.
std::optional<std::vector<double>> parseNumbers(const std::string& text);

}  // namespace pellix::bake
