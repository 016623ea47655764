/*
 * Recovers the names of enumerators from a spelled-out list of candidate values, and looks names
 * up by value.
 */
#include "platform/core/Enum.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace platform::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view spelling) {
    // Skips "= " and one bracket, and the next line drops two closing characters: "[T = {A, B}]"
    // leaves "A, B".
    const std::size_t open = spelling.find("= ") + 3;
    const std::string_view list = spelling.substr(open, spelling.size() - open - 2);

    std::vector<Enumerator> enumerators;
    int index = 0;
    for (std::string_view item : Split(list, ',')) {
        // The index advances for skipped items too, because position alone ties an item to its
        // candidate.
        const long long value = EnumCandidate(index++);
        const std::string name(item.substr(item.find_last_of(":) ") + 1));
        const bool isNumber = name.find_first_not_of("-0123456789") == std::string::npos;
        // A narrow enumeration wraps the larger candidates round to values that were listed already.
        const bool isRepeat = std::ranges::count(enumerators, name, &Enumerator::Name) > 0;
        if (!isNumber && !isRepeat) enumerators.push_back({name, value});
    }
    return enumerators;
}

std::string NameOfValue(std::span<const Enumerator> enumerators, long long value) {
    const auto match = std::ranges::find(enumerators, value, &Enumerator::Value);
    // The first match wins; an unnamed 7 becomes "7".
    return match != enumerators.end() ? match->Name : std::to_string(value);
}

}  // namespace platform::detail
