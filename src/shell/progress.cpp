/*
 * Holds the progress in public fields and copies them to and from the store. The constructor
 * restores what is stored, and `incFunc` and `loadcook` write and flush. Numbers are read through
 * `held`, which checks their range; an absent one leaves the field as it was.
 */
#include "shell/progress.hpp"

#include "shell/languages.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kelvarn {
namespace {

std::int64_t sumOf(const Progress::PerLevel& counts) {
    // The 64-bit start value keeps the whole sum in 64 bits, so large counts do not overflow an
    // int.
    return std::accumulate(counts.values.begin(), counts.values.end(), std::int64_t{0});
}

} // namespace

Progress::Progress(Store& store) : sharedObj_(store) {
    strloc = held("strloc", 1, languageCount).value_or(strloc);
    if (std::optional<std::string> name = store.text("loc1"); name && !name->empty())
        loc1 = std::move(name);
    loc2 = held("loc2", 1, languageCount);
    restoreSelectCnt();
    final_refresh();
}

void Progress::incFunc(int lev) {
    if (selectCnt < levelCount) {
        restoreSelectCnt();
        // Never lowers the count: with 9 unlocked, level 3 gives max(9, 4) = 9 and level 9 gives
        // 10.
        selectCnt = std::max(selectCnt, std::min(lev + 1, levelCount));
        sharedObj_.set("selectCnt", selectCnt);
    }
    storeFirstValues("gameScore", gameScore);
    storeFirstValues("timeCount", timeCount);
    sharedObj_.flush();
}

void Progress::loadcook() {
    sharedObj_.set("strloc", strloc);
    if (loc1)
        sharedObj_.set("loc1", *loc1);
    if (loc2)
        sharedObj_.set("loc2", *loc2);
    sharedObj_.flush();
}

void Progress::final_refresh() {
    for (int level = 1; level <= levelCount; ++level) {
        restore("gameScore" + std::to_string(level), gameScore[level]);
        restore("timeCount" + std::to_string(level), timeCount[level]);
    }
}

std::int64_t Progress::overallScore() const {
    return sumOf(gameScore);
}

std::int64_t Progress::overallTime() const {
    return sumOf(timeCount);
}

std::optional<int> Progress::held(const std::string& key, int lowest, int highest) const {
    const std::optional<std::int64_t> value = sharedObj_.number(key);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return static_cast<int>(*value);
}

void Progress::restoreSelectCnt() {
    selectCnt = held("selectCnt", openAtFirst, levelCount).value_or(selectCnt);
}

void Progress::restore(const std::string& key, int& count) const {
    count = held(key, 0, std::numeric_limits<int>::max()).value_or(count);
}

void Progress::storeFirstValues(const std::string& family, PerLevel& counts) {
    for (int level = 1; level <= levelCount; ++level) {
        // A 0 is not stored, or it would stand as the first value and keep the real one out.
        if (counts[level] > 0) {
            const std::string key = family + std::to_string(level);
            // Reading before writing lets the first value win: with 500 stored and 700 in memory,
            // both end as 500.
            restore(key, counts[level]);
            sharedObj_.set(key, counts[level]);
        }
    }
}

} // namespace kelvarn
