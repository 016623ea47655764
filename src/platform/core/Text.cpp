#include "platform/core/Text.h"

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::size_t replaced = diagonal + (Lower(a[i]) != Lower(b[j]));
            diagonal = row[j + 1];
            row[j + 1] = std::min({replaced, row[j] + 1, row[j + 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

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
    const auto nearest =
        std::ranges::min_element(known, {}, [&](const std::string& name) { return EditDistance(culprit, name); });
    return nearest == known.end() ? "" : " (did you mean \"" + *nearest + "\"?)";
}

}  // namespace platform
