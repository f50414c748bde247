// What outlasts a run: the chosen language, the unlocked levels, and each level's score and seconds.
// The store's keys are the names of the fields. A stored value that is out of range counts as absent.
#pragma once

#include "root/root.hpp"
#include "shell/numbered.hpp"
#include "stage/device.hpp"

namespace kelvarn {

class Progress {
public:
    using PerLevel = Numbered<int, levelCount>;
    /// Levels up to this one are open from the first start.
    static constexpr int openAtFirst = 9;

    explicit Progress(Store& store);

    /// Unlocks the level after `lev` and stores the scores and seconds. The first value of each that reaches
    /// the store stays for good, and replaces the one in memory.
    void incFunc(int lev);
    /// Stores the chosen language.
    void loadcook();
    /// Brings the scores and seconds back to the stored ones.
    void final_refresh();

    std::int64_t overallScore() const;
    std::int64_t overallTime() const;

    /// The chosen language, its name and the frame of its flag.
    int strloc = 1;
    std::optional<std::string> loc1;
    std::optional<int> loc2;
    /// The highest unlocked level.
    int selectCnt = openAtFirst;
    PerLevel gameScore;
    PerLevel timeCount;

private:
    std::optional<int> held(const std::string& key, int lowest, int highest) const;
    void restoreSelectCnt();
    void restore(const std::string& key, int& count) const;
    void storeFirstValues(const std::string& family, PerLevel& counts);

    Store& sharedObj_;
};

} // namespace kelvarn
