#include "platform/core/Text.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/core/Format.h"

namespace platform {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The fewest insertions, deletions, replacements and swaps of neighbours that turn `a` into `b`, whatever the case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Three rows of the table: before the last, the last, and the one being filled in.
    std::vector<std::size_t> beforeLast(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
    std::iota(last.begin(), last.end(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        row[0] = i + 1;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const bool isSame = Lower(a[i]) == Lower(b[j]);
            row[j + 1] = std::min({last[j] + !isSame, last[j + 1] + 1, row[j] + 1});
            const bool isSwap = i > 0 && j > 0 && Lower(a[i]) == Lower(b[j - 1]) && Lower(a[i - 1]) == Lower(b[j]);
            if (isSwap) row[j + 1] = std::min(row[j + 1], beforeLast[j - 1] + 1);
        }
        std::swap(beforeLast, last);
        std::swap(last, row);
    }
    return last.back();
}

/// Near enough to be what was meant: at most one edit in three letters of the longer name. A slip in a long name is
/// still found, and a short name is not matched with another that merely has as few letters.
bool IsNear(std::string_view culprit, std::string_view name, std::size_t distance) {
    return 3 * distance <= std::max(culprit.size(), name.size());
}

/// The letter of JSON's two-character escape of `c`; 0 when it has none.
char ShortEscape(char c) {
    switch (c) {
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default: return 0;
    }
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text, bool keepLineBreaks) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const bool isControl = code < 0x20 || code == 0x7f;
        if (!isControl || (c == '\n' && keepLineBreaks)) {
            escaped += c;
        } else if (const char letter = ShortEscape(c)) {
            escaped += {'\\', letter};
        } else {
            escaped += Format("\\u{0:04x}", code);
        }
    }
    return escaped;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::int32_t HashText(std::string_view text) {
    return HashText({text});
}

std::int32_t HashText(std::initializer_list<std::string_view> pieces) {
    // FNV-1a, then an avalanche, so that texts that differ in their last character land far apart.
    std::uint32_t hash = 2166136261u;
    for (const std::string_view piece : pieces) {
        for (char c : piece) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    hash = (hash ^ (hash >> 16)) * 0x85ebca6bu;
    hash = (hash ^ (hash >> 13)) * 0xc2b2ae35u;
    return static_cast<std::int32_t>(hash ^ (hash >> 16));
}

std::string DidYouMean(std::string_view culprit, const std::vector<std::string>& known) {
    constexpr std::size_t kLongestCompared = 200;
    culprit = culprit.substr(0, kLongestCompared);
    const std::string* nearest = nullptr;
    std::size_t nearestDistance = 0;
    for (const std::string& name : known) {
        const std::size_t distance = EditDistance(culprit, name);
        const bool isNearest = !nearest || distance < nearestDistance;
        if (isNearest && IsNear(culprit, name, distance))
            std::tie(nearest, nearestDistance) = std::pair(&name, distance);
    }
    if (!nearest) return "";
    return " (did you mean \"" + *nearest + "\"?)";
}

}  // namespace platform
