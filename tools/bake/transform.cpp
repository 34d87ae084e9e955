/*
 * Reads SVG transform lists into affine matrices, combines and applies them through cairo, and
 * writes them out as SVG text again. Parsing runs from Transform::parse, which cuts the text at
 * its parentheses, through parseNumbers for the arguments, to operation, which makes one matrix of
 * a name and its numbers. A fault in the text comes back as an empty optional.
 */
#include "bake/transform.hpp"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace pellix::bake {
namespace {

constexpr std::string_view separators = ", \t\r\n";

// Gives nothing for an unknown name or a wrong count of numbers. The empty list is refused first
// because the angle is worked out from n[0] whatever the name is.
std::optional<Transform> operation(std::string_view name, const std::vector<double>& n) {
    if (n.empty()) return std::nullopt;
    const double angle = n[0] * std::numbers::pi / 180;
    if (name == "translate" && n.size() <= 2) return Transform::shift(n[0], n.size() > 1 ? n[1] : 0);
    // With a single number back() is that number too, so scale(2) stretches both axes by 2.
    if (name == "scale" && n.size() <= 2) return Transform::scale(n[0], n.back());
    if (name == "matrix" && n.size() == 6) return Transform(n[0], n[1], n[2], n[3], n[4], n[5]);
    if (name == "skewX" && n.size() == 1) return Transform(1, 0, std::tan(angle), 1, 0, 0);
    if (name == "skewY" && n.size() == 1) return Transform(1, std::tan(angle), 0, 1, 0, 0);
    if (name != "rotate") return std::nullopt;
    const Transform turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0);
    if (n.size() == 1) return turn;
    // Read from the right: the centre goes to the origin, the turn happens there, and the centre
    // goes back. So rotate(90 10 0) leaves the point (10, 0) where it is.
    if (n.size() == 3) return Transform::shift(n[1], n[2]) * turn * Transform::shift(-n[1], -n[2]);
    return std::nullopt;
}

}  // namespace

// Text that is empty or holds only separators gives an empty list, not a failure.
std::optional<std::vector<double>> parseNumbers(const std::string& text) {
    std::vector<double> numbers;
    for (auto at = text.find_first_not_of(separators); at != std::string::npos;) {
        char* end = nullptr;
        numbers.push_back(std::strtod(&text[at], &end));
        // strtod leaves end where it began if it finds no number; without this test the loop would
        // never move on.
        if (end == &text[at]) return std::nullopt;
        // The search goes on right where the number ended, so no separator is needed: "1-2" gives
        // 1 and -2.
        at = text.find_first_not_of(separators, static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

std::optional<Transform> Transform::parse(std::string_view text) {
    Transform result;
    for (auto at = text.find_first_not_of(separators); at != std::string_view::npos;) {
        const auto open = text.find('(', at);
        const auto close = text.find(')', open);
        // Without a '(' the search for ')' starts at npos and finds nothing either, so this one
        // test covers both.
        if (close == std::string_view::npos) return std::nullopt;
        const auto numbers = parseNumbers(std::string(text.substr(open + 1, close - open - 1)));
        const auto step = numbers ? operation(text.substr(at, open - at), *numbers) : std::nullopt;
        if (!step) return std::nullopt;
        // Multiplied on the right, so the last step written acts first: "translate(10) scale(2)"
        // takes x = 1 to 12.
        result = result * *step;
        at = text.find_first_not_of(separators, close + 1);
    }
    return result;
}

Transform operator*(const Transform& outer, const Transform& inner) {
    Transform product;
    // cairo applies its first operand first, hence inner before outer.
    cairo_matrix_multiply(&product.m_, &inner.m_, &outer.m_);
    return product;
}

stage::Point Transform::operator()(stage::Point point) const {
    double x = point.x;
    double y = point.y;
    cairo_matrix_transform_point(&m_, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

// All four corners are mapped, since after a turn or a skew any of them may be the outermost.
stage::Rect Transform::operator()(const stage::Rect& rect) const {
    if (rect.empty()) return {};
    const auto& map = *this;
    const stage::Point a = map(stage::Point{rect.x, rect.y});
    const stage::Point b = map(stage::Point{rect.right(), rect.y});
    const stage::Point c = map(stage::Point{rect.x, rect.bottom()});
    const stage::Point d = map(stage::Point{rect.right(), rect.bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, top, right - left, bottom - top};
}

// The columns of the matrix are where the unit axes land, and the longer one counts: scale(2 -3)
// gives 3.
float Transform::magnification() const {
    return static_cast<float>(std::max(std::hypot(m_.xx, m_.yx), std::hypot(m_.xy, m_.yy)));
}

// Writes the values in the order parse reads them, to nine significant digits.
std::string Transform::svg() const {
    std::ostringstream text;
    text.precision(9);
    text << "matrix(" << m_.xx << ' ' << m_.yx << ' ' << m_.xy << ' ' << m_.yy << ' ' << m_.x0 << ' ' << m_.y0
         << ')';
    return text.str();
}

}  // namespace pellix::bake
