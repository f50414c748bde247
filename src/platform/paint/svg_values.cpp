/*
 * Parses the text of SVG attributes into words, numbers, rectangles, transforms, colours and frame
 * lists. parseRect and parseTransform build on parseNumbers, and parseFrames on parseWords. The
 * list loops skip separators before each item, so leading, trailing and repeated ones mean
 * nothing. Text that does not fit is refused with std::invalid_argument.
 */
#include "platform/paint/svg_values.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

namespace kelvarn {
namespace {

constexpr std::string_view separators = " ,\t\r\n";
// Also limits the words in a list and the frames that one list may spell out.
constexpr int maxFrame = 1000;

[[noreturn]] void reject(std::string_view what, std::string_view text) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(what));
}

void skipSeparators(std::string_view& text) {
    // With nothing but separators left the search gives npos, which min turns into the full
    // length, so the text becomes empty and the loops end.
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
}

int parseWhole(std::string_view text, int base, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Nothing may be left over, so "12a" is no decimal number. Empty text and a value too large
    // for an int arrive as errors.
    if (error != std::errc{} || end != text.data() + text.size())
        reject(what, text);
    return value;
}

std::optional<Matrix> transformOf(std::string_view name, const std::vector<double>& v) {
    // A function, so that v[0] is read only after the count has been checked.
    const auto slope = [&] { return std::tan(v[0] * std::numbers::pi / 180); };
    const std::size_t count = v.size();
    if (name == "matrix" && count == 6)
        return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    // back() is the second factor if there is one, and otherwise the first again, so scale(2) is
    // even in both directions.
    if (name == "scale" && (count == 1 || count == 2))
        return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1)
        return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3)
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    if (name == "skewX" && count == 1)
        return Matrix{.c = slope()};
    if (name == "skewY" && count == 1)
        return Matrix{.b = slope()};
    return std::nullopt;
}

} // namespace

std::vector<std::string> parseWords(std::string_view text) {
    std::vector<std::string> words;
    for (skipSeparators(text); !text.empty(); skipSeparators(text))
        text.remove_prefix(words.emplace_back(text.substr(0, text.find_first_of(separators))).size());
    if (words.size() > maxFrame)
        throw std::invalid_argument("a list has too many words");
    return words;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    std::string_view rest = text;
    // from_chars stops where a number ends, so "10-5" gives 10 and -5 without a separator between
    // them.
    for (skipSeparators(rest); !rest.empty(); skipSeparators(rest)) {
        const auto [end, error] =
            std::from_chars(rest.data(), rest.data() + rest.size(), numbers.emplace_back());
        if (error != std::errc{} || !std::isfinite(numbers.back()))
            reject("a list of numbers", text);
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    return numbers;
}

Rect parseRect(std::string_view text) {
    const std::vector<double> v = parseNumbers(text);
    if (v.size() != 4 || v[2] <= 0 || v[3] <= 0)
        reject("a rectangle", text);
    return {v[0], v[1], v[2], v[3]};
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    std::string_view rest = text;
    for (skipSeparators(rest); !rest.empty(); skipSeparators(rest)) {
        const std::size_t open = rest.find('(');
        const std::size_t close = rest.find(')');
        // A missing "(" makes `open` npos, which is greater than any position, so the second test
        // covers that as well as a wrong order.
        if (close == std::string_view::npos || open > close)
            reject("a transform", text);
        const std::optional<Matrix> step = transformOf(rest.substr(0, rest.find_first_of(" (")),
                                                       parseNumbers(rest.substr(open + 1, close - open - 1)));
        if (!step)
            reject("a transform", text);
        // Later steps go on the right and so apply first: "translate(10) scale(2)" takes x = 3 to
        // 16.
        matrix = matrix * *step;
        rest.remove_prefix(close + 1);
    }
    return matrix;
}

Colour parseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7))
        reject("a colour", text);
    // One digit per channel for "#f80" and two for "#ff8800". Dividing by 15 or 255 makes both the
    // same colour, as 8/15 equals 136/255.
    const std::size_t digits = text.size() / 3;
    const auto channel = [&](std::size_t index) {
        return parseWhole(text.substr(1 + index * digits, digits), 16, "a colour") /
               (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

// Gives a sorted list without duplicates that is never empty; callers rely on this when they take
// its front or back or search it.
std::vector<int> parseFrames(std::string_view text, const std::vector<std::string>& labels) {
    std::set<int> frames;
    int listed = 0;
    for (const std::string& word : parseWords(text)) {
        // Labels are tried first, so one that looks like a number or a range wins. The label at
        // index 0 stands for frame 1.
        if (const auto label = std::ranges::find(labels, word); label != labels.end()) {
            frames.insert(static_cast<int>(label - labels.begin()) + 1);
            continue;
        }
        const std::size_t dash = word.find('-');
        const int first = parseWhole(word.substr(0, dash), 10, "a frame");
        // A word without a dash is a range of one frame, so "3-5 9" gives 3, 4, 5 and 9.
        const int last = dash == std::string::npos ? first : parseWhole(word.substr(dash + 1), 10, "a frame");
        if (first < 1 || last < first || last > maxFrame)
            reject("a frame", word);
        // Counts before duplicates are dropped, which bounds the work of the loop below: "1-600
        // 1-600" is refused although it names only 600 frames.
        if ((listed += last - first + 1) > maxFrame)
            reject("a list of frames", word);
        for (int frame = first; frame <= last; ++frame)
            frames.insert(frame);
    }
    if (frames.empty())
        reject("a list of frames", text);
    return {frames.begin(), frames.end()};
}

} // namespace kelvarn
