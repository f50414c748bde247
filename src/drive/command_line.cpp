/*
 * Splits one line into a command's name and the rest, and turns that rest into the form which the
 * caller asks for. The constructor cuts the line once; each reading method then parses the whole
 * rest anew, or ends in reject, whose message names the command. Both parts are views into the
 * caller's characters, so those must outlive the object and what text() returns.
 */
#include "drive/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

namespace kelvarn {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    // For a text of blanks alone the search finds nothing, and min cuts the prefix to the whole
    // length; below, npos + 1 wraps to 0, which also gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::pair<std::string_view, std::string_view> firstWordAndRest(std::string_view text) {
    const std::string_view word = text.substr(0, text.find_first_of(blanks));
    return {word, trimmed(text.substr(word.size()))};
}

std::optional<double> finiteNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that does not fit, so "12px" would pass as 12 without
    // the check of the end. "inf" and "nan" do parse, and are turned down here.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

CommandLine::CommandLine(std::string_view line) {
    std::tie(name_, arguments_) = firstWordAndRest(trimmed(line));
}

void CommandLine::nothing() const {
    if (!arguments_.empty())
        reject("no argument");
}

double CommandLine::number() const {
    const std::optional<double> number = finiteNumber(arguments_);
    if (!number)
        reject("one number");
    return *number;
}

Point CommandLine::point() const {
    const auto [first, second] = firstWordAndRest(arguments_);
    const std::optional<double> x = finiteNumber(first);
    // For "10 20 30" the second part is "20 30", which is refused because parsing ends at the
    // blank.
    const std::optional<double> y = finiteNumber(second);
    if (!x || !y)
        reject("two numbers");
    return {*x, *y};
}

std::string_view CommandLine::text() const {
    if (arguments_.empty())
        reject("an argument");
    return arguments_;
}

void CommandLine::reject(std::string_view wanted) const {
    throw CommandError(std::string(name_) + " takes " + std::string(wanted));
}

} // namespace kelvarn
