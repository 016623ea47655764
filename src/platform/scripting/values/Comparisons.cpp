/*
 * Compares numbers for scripts and reads the short JSON spelling of a comparison. Reading tries
 * each key of one table, which also supplies the printed symbols, and then falls back to the
 * described fields. A match fetches its right-hand number through the getter at that moment, so
 * the outcome can change with the arguments.
 */
#include "platform/scripting/values/Comparisons.h"

namespace platform {
namespace {

struct Spelling {
    Comparison Meaning;
    std::string_view Key;
    std::string_view Symbol;
};

// `SymbolOf` indexes this table by enum value, so the rows must keep the order of `Comparison`.
constexpr std::array<Spelling, 6> kSpellings{{
    {Comparison::Equals, "=", "="},
    {Comparison::Different, "!=", "≠"},
    {Comparison::Less, "<", "<"},
    {Comparison::Greater, ">", ">"},
    {Comparison::LessOrEqual, "<=", "≤"},
    {Comparison::GreaterOrEqual, ">=", "≥"},
}};

bool RoundsTo(double precise, double rounded) {
    // From 2^24 on, a float skips integers: 16777217 would round to 16777216, and two different
    // counts would pass as equal.
    constexpr double kFloatsHoldAllIntegers = 1 << 24;
    return Abs(precise) < kFloatsHoldAllIntegers && static_cast<float>(precise) == rounded;
}

}  // namespace

std::string_view SymbolOf(Comparison comparison) {
    return kSpellings.at(static_cast<std::size_t>(comparison)).Symbol;
}

void CompareDouble::Describe(TypeBuilder<CompareDouble>& type) {
    type.Field("m_Comparison", &CompareDouble::m_Comparison).Field("m_CompareTo", &CompareDouble::m_CompareTo);
}

bool CompareDouble::Match(double value, const Args& args) const {
    const double other = m_CompareTo.Get(args);
    // Tried both ways, as either side may be the widened float. With 0.1f against 0.1, `Greater`
    // is therefore false and `LessOrEqual` true.
    const bool areEqual = value == other || RoundsTo(value, other) || RoundsTo(other, value);
    switch (m_Comparison) {
        case Comparison::Equals: return areEqual;
        case Comparison::Different: return !areEqual;
        case Comparison::Less: return value < other && !areEqual;
        case Comparison::Greater: return value > other && !areEqual;
        case Comparison::LessOrEqual: return value < other || areEqual;
        case Comparison::GreaterOrEqual: return value > other || areEqual;
    }
    throw std::out_of_range(Format("Enum '{0}' not found", m_Comparison));
}

template <>
void Codec<CompareDouble>::Read(CompareDouble& compare, const Json& json, Reader& reader) {
    for (const Spelling& spelling : kSpellings) {
        if (json.Size() != 1 || !reader.ReadMember(compare.m_CompareTo, json, spelling.Key)) continue;
        compare.m_Comparison = spelling.Meaning;
        return;
    }
    if (!json.IsObject()) reader.FailExpecting("a comparison such as {\">=\": 3}", json);
    reader.ReadFields(TypeOf<CompareDouble>(), &compare, json);
}

}  // namespace platform
