// A room's state is a set of flags, and its rules are conditions on them.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace kelvarn {

struct Flag {
    std::string_view stem;
    /// Its place in a numbered family, such as the picked flags; 0 for a flag on its own.
    int number = 0;

    std::string name() const { return std::string(stem) + (number > 0 ? std::to_string(number) : ""); }
};

/// Declares a flag that knows its own name.
#define KELVARN_FLAG(name)                                                                                   \
    inline constexpr ::kelvarn::Flag name {                                                                  \
#name                                                                                                \
    }

/// Scene object `item` has been picked up.
constexpr Flag n(int item) {
    return {"n", item};
}

/// The same in rooms 6 and 7.
constexpr Flag v(int item) {
    return {"v", item};
}

/// The once-guard of a free-once method.
constexpr Flag fr(int method) {
    return {"fr", method};
}

/// The once-guard of the panel in which `content` was found.
constexpr Flag a(int content) {
    return {"a", content};
}

/// In room 1: the usable item with that place in the room's list is in hand.
constexpr Flag hi(int place) {
    return {"hi", place};
}

KELVARN_FLAG(fix);   // some use rule has fired
KELVARN_FLAG(ggvar); // all pieces of the counted item have been gathered

class Flags {
public:
    bool has(Flag flag) const { return set_.contains(flag.name()); }
    void set(Flag flag) { set_.insert(flag.name()); }
    void clear(Flag flag) { set_.erase(flag.name()); }
    void put(Flag flag, bool value) { value ? set(flag) : clear(flag); }
    /// Sets a once-guard, and tells whether this was the first time.
    bool firstTime(Flag guard) { return set_.insert(guard.name()).second; }
    const std::set<std::string>& names() const { return set_; }

private:
    std::set<std::string> set_;
};

/// Flags joined by &&, || and !. The default one always holds.
class Condition {
public:
    Condition() = default;
    Condition(Flag flag) : test_([flag](const Flags& flags) { return flags.has(flag); }) {}
    explicit Condition(std::function<bool(const Flags&)> test) : test_(std::move(test)) {}

    bool holds(const Flags& flags) const { return !test_ || test_(flags); }

private:
    std::function<bool(const Flags&)> test_;
};

inline Condition operator&&(const Condition& a, const Condition& b) {
    return Condition([=](const Flags& flags) { return a.holds(flags) && b.holds(flags); });
}

inline Condition operator||(const Condition& a, const Condition& b) {
    return Condition([=](const Flags& flags) { return a.holds(flags) || b.holds(flags); });
}

inline Condition operator!(const Condition& a) {
    return Condition([=](const Flags& flags) { return !a.holds(flags); });
}

} // namespace kelvarn
