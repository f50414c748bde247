/*
 * Checks which values the random helpers give back, and how often the middle one comes first.
 */
#include "nature/random_number.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using namespace nature::randomNumber;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(Shuffle, GivesEveryNumberOnce) {
    Random random(1);
    EXPECT_THAT(generateRandom(random, 3, 7), UnorderedElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(generateRandom(random, 5, 5), ElementsAre(5));
    EXPECT_THAT(generateRandom(random, 3, 2), IsEmpty());
}

TEST(Shuffle, FavoursTheMiddle) {
    Random random(1);
    int middleFirst = 0;
    // An even shuffle would put 2 first in about 3333 of the 10000 rounds, so 5000, give or take
    // 200, shows a real leaning to the middle.
    for (int round = 0; round < 10000; ++round)
        middleFirst += generateRandom(random, 1, 3).front() == 2 ? 1 : 0;
    EXPECT_NEAR(middleFirst, 5000, 200);
}

TEST(Shuffle, LeavesOutAnEmptyFirstElement) {
    Random random(1);
    EXPECT_THAT(randomize<std::string>(random, {"", "a", ""}), UnorderedElementsAre("a", ""));
    // A 0 is the empty value of an int: behind the 4 it stays, while alone it stands first and
    // goes.
    EXPECT_THAT(randomize<int>(random, {4, 0}), UnorderedElementsAre(4, 0));
    EXPECT_THAT(randomize<int>(random, {0}), IsEmpty());
    EXPECT_THAT(randomize<int>(random, {}), IsEmpty());
}

} // namespace
} // namespace kelvarn
