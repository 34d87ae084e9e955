/*
 * Makes a seeded source of reals and, by drawing from a shrinking pool, puts a range of integers
 * in random order.
 */
#include "nature/random_number.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace pellix::nature {

Random seededRandom(std::uint64_t seed) {
    // Copies of the returned function share this generator, so they continue one sequence.
    return [generator = std::make_shared<std::mt19937_64>(seed)] {
        constexpr int kept = std::numeric_limits<double>::digits;
        constexpr unsigned dropped = std::numeric_limits<std::uint64_t>::digits - kept;
        // The top 53 bits fit a double exactly, so the result stays below 1.
        return std::ldexp(static_cast<double>((*generator)() >> dropped), -kept);
    };
}

std::vector<int> randomNumber::generateRandom(int first, int last, const Random& random) {
    std::vector<int> pool;
    for (std::int64_t n = first; n <= last; ++n) pool.push_back(static_cast<int>(n));
    std::vector<int> result;
    while (!pool.empty()) {
        // With three left, a real below 0.25 takes the first and one from 0.75 the last.
        const auto drawn = pool.begin() + std::lround(random() * static_cast<double>(pool.size() - 1));
        result.push_back(*drawn);
        pool.erase(drawn);
    }
    return result;
}

}  // namespace pellix::nature
