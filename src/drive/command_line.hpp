// One line of the driver's input: a command and its arguments, with blanks between them.
#pragma once

#include "stage/geometry.hpp"

#include <stdexcept>
#include <string_view>

namespace kelvarn {

/// A command cannot be carried out. The message says why.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Each way of reading the arguments takes all of them, and throws CommandError if they are not of its form.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    bool isBlankOrComment() const { return name_.empty() || name_.starts_with('#'); }
    std::string_view name() const { return name_; }

    void nothing() const;
    double number() const;
    Point point() const;
    /// A path or the name of a file, with any blanks inside it.
    std::string_view text() const;

private:
    [[noreturn]] void reject(std::string_view wanted) const;

    std::string_view name_;
    std::string_view arguments_;
};

} // namespace kelvarn
