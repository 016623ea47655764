#pragma once

#include "platform/scripting/Getter.h"

namespace platform {

enum class Comparison { Equals, Different, Less, Greater, LessOrEqual, GreaterOrEqual };

/// "=", "≠", "<", ">", "≤" or "≥".
std::string_view SymbolOf(Comparison comparison);

/// The right-hand half of a comparison of numbers. Content may write it as {">=": 3}, with any of = != < > <= >= and
/// any number getter.
struct CompareDouble {
    Comparison m_Comparison = Comparison::Equals;
    NumberGetterField m_CompareTo;

    static void Describe(TypeBuilder<CompareDouble>& type);

    /// A float equals the double from which it was rounded: a level of 0.1f equals a designer's 0.1.
    bool Match(double value, const Args& args) const;
    /// "≥ 3"
    std::string ToString() const { return Format("{0} {1}", SymbolOf(m_Comparison), m_CompareTo); }
};

template <>
void Codec<CompareDouble>::Read(CompareDouble& compare, const Json& json, Reader& reader);

enum class MatchOption { Any, Specific };

/// A filter that lets everything through, or only one value. Content writes "@any", or the value as for its getter.
template <class T>
struct CompareOrAny {
    MatchOption m_Option = MatchOption::Any;
    GetterField<T> m_Value;

    static CompareOrAny Any(GetterField<T> prefilled = {}) { return {MatchOption::Any, std::move(prefilled)}; }
    static CompareOrAny Specific(GetterField<T> value) { return {MatchOption::Specific, std::move(value)}; }

    bool IsAny() const { return m_Option == MatchOption::Any; }
    T Get(const Args& args) const { return m_Value.Get(args); }
    bool Match(const T& value, const Args& args) const { return IsAny() || Get(args) == value; }
    std::string ToString() const { return IsAny() ? "Any" : m_Value.ToString(); }
};

using CompareStringOrAny = CompareOrAny<std::string>;
using CompareSceneObjectOrAny = CompareOrAny<Ref<SceneObject>>;

template <class T>
struct Codec<CompareOrAny<T>> {
    static void Read(CompareOrAny<T>& filter, const Json& json, Reader& reader) {
        filter.m_Option = json.AsText() == "@any" ? MatchOption::Any : MatchOption::Specific;
        if (!filter.IsAny()) reader.Read(filter.m_Value, json);
    }
    static Json Write(const CompareOrAny<T>& filter) { return filter.IsAny() ? "@any" : ToJson(filter.m_Value); }
    static void Copy(CompareOrAny<T>& to, const CompareOrAny<T>& from, Copier& copier) {
        to.m_Option = from.m_Option;
        copier.Copy(to.m_Value, from.m_Value);
    }
};

}  // namespace platform
