#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A well-mixed hash that is the same in every run and on every machine.
std::int32_t HashText(std::string_view text);
/// The hash of the pieces written one after another, without joining them.
std::int32_t HashText(std::initializer_list<std::string_view> pieces);

/// The text with each control character written as in JSON ("\n", "\u0000"), so that all of it shows when printed.
/// Line breaks stay as they are when `keepLineBreaks` is set.
std::string EscapeControlCharacters(std::string_view text, bool keepLineBreaks = false);

/// ` (did you mean "MaxRPM"?)` for the known name nearest to `culprit`; empty when none is near.
std::string DidYouMean(std::string_view culprit, const std::vector<std::string>& known);

}  // namespace platform
