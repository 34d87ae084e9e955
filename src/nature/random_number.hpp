#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace pellix::nature {

/// A source of uniform reals in [0, 1).
using Random = std::function<double()>;

/// The same seed gives the same numbers on every machine.
Random seededRandom(std::uint64_t seed);

namespace randomNumber {

/// The integers `first` to `last` in random order. The draw is deliberately not uniform: the lowest and the
/// highest number left are each half as likely as any between them.
std::vector<int> generateRandom(int first, int last, const Random& random);

/// The elements in random order, less the first if it is a placeholder: an empty text, 0 or false.
template <class T>
std::vector<T> randomize(const std::vector<T>& elements, const Random& random) {
    const int start = !elements.empty() && elements.front() == T{} ? 1 : 0;
    std::vector<T> result;
    for (const int index : generateRandom(start, static_cast<int>(elements.size()) - 1, random)) {
        result.push_back(elements[index]);
    }
    return result;
}

}  // namespace randomNumber
}  // namespace pellix::nature
