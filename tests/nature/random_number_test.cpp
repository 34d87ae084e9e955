/*
 * Tests the shuffle with a random source that repeats one value, so that the draws can be worked
 * out by hand.
 */
#include "nature/random_number.hpp"

#include <gmock/gmock.h>

namespace pellix::nature::randomNumber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Random always(double value) {
    return [value] { return value; };
}

TEST(Shuffle, DrawsByRoundingWithHalvesGoingUp) {
    // The value times the last index, rounded, picks the next number: 0.5 x 8 = 4 draws 5, then
    // 0.5 x 7 = 3.5 goes up to 4 and draws 6 from the eight that are left.
    EXPECT_THAT(generateRandom(1, 9, always(0.5)), ElementsAre(5, 6, 4, 7, 3, 8, 2, 9, 1));
    EXPECT_THAT(generateRandom(1, 4, always(0.2)), ElementsAre(2, 1, 3, 4));
    EXPECT_THAT(generateRandom(1, 4, always(0.999999)), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(generateRandom(5, 4, always(0)), IsEmpty());
}

TEST(Shuffle, LeavesOutOnlyALeadingPlaceholder) {
    // An empty string or a 0 in front is dropped; an empty string further on is kept, and so is a
    // single space.
    EXPECT_THAT(randomize<std::string>({"", "a", "", "b"}, always(0)), ElementsAre("a", "", "b"));
    EXPECT_THAT(randomize<std::string>({" ", "a"}, always(0.9)), ElementsAre("a", " "));
    EXPECT_THAT(randomize<int>({0}, always(0)), IsEmpty());
    EXPECT_THAT(randomize<int>({}, always(0)), IsEmpty());
}

}  // namespace
}  // namespace pellix::nature::randomNumber
