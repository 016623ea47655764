#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

struct Enumerator {
    std::string Name;
    long long Value = 0;
};

namespace detail {

// The values whose names are looked for: -1 to 63, then the single bits up to 2^20.
inline constexpr int kEnumCandidates = 80;
constexpr long long EnumCandidate(int index) {
    return index <= 64 ? index - 1 : 1LL << (index - 59);
}

/// The compiler spells the arguments out: a declared value by its name, any other as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* SpellCandidates(std::integer_sequence<int, Index...>) {
    return SpellValues<static_cast<E>(EnumCandidate(Index))...>();
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling);
std::string NameOfValue(std::span<const Enumerator> enumerators, long long value);

}  // namespace detail

/// The declared values of an `enum class` in ascending order, without a list to keep up to date.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> enumerators = detail::ParseEnumerators(
        detail::SpellCandidates<E>(std::make_integer_sequence<int, detail::kEnumCandidates>()));
    return enumerators;
}

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    return detail::NameOfValue(Enumerators<E>(), static_cast<long long>(value));
}

}  // namespace platform
