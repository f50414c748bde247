// The shuffles behind the puzzles that start in a random order.
#pragma once

#include "stage/random.hpp"

#include <vector>

namespace kelvarn::nature::randomNumber {

/// Every whole number from `lo` to `hi` once, in random order. The odds are uneven: each pick takes the first
/// and the last of the numbers left half as often as the others.
std::vector<int> generateRandom(Random& random, int lo, int hi);

/// The elements of `list` in random order, without element 0 if that is empty, zero or false.
template <class Value>
std::vector<Value> randomize(Random& random, const std::vector<Value>& list) {
    const int first = !list.empty() && list.front() == Value{} ? 1 : 0;
    std::vector<Value> shuffled;
    for (const int index : generateRandom(random, first, static_cast<int>(list.size()) - 1))
        shuffled.push_back(list[static_cast<std::size_t>(index)]);
    return shuffled;
}

} // namespace kelvarn::nature::randomNumber
