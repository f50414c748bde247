/*
 * Shuffles a range by drawing from a shrinking pool until it is empty.
 */
#include "nature/random_number.hpp"

#include <cmath>

namespace kelvarn::nature::randomNumber {

std::vector<int> generateRandom(Random& random, int lo, int hi) {
    std::vector<int> pool;
    // The wider counter can pass the largest int, where an int would overflow. If lo exceeds hi,
    // the result is empty.
    for (std::int64_t value = lo; value <= hi; ++value)
        pool.push_back(static_cast<int>(value));

    std::vector<int> order;
    while (!pool.empty()) {
        // With three numbers left, a draw of 0.7 gives 1.4, rounded to index 1.
        const auto pick = pool.begin() + std::lround(random.next() * static_cast<double>(pool.size() - 1));
        order.push_back(*pick);
        pool.erase(pick);
    }
    return order;
}

} // namespace kelvarn::nature::randomNumber
