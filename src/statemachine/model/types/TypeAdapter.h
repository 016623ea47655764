#pragma once

#include <map>

#include "statemachine/model/types/DataType.h"

namespace statemachine {

using TypePair = std::pair<const DataType*, const DataType*>;
using Conversion = std::function<AnyValue(const AnyValue&)>;

/// The base of the classes that teach ports to convert values. An adapter is registered like any other type, and
/// annotates itself with its `ConvertionMethod`s and `ConversionOperator`s.
class ITypeAdapter : public Object {
public:
    using Family = ITypeAdapter;

    /// Pairs that must never be connected, whichever way round.
    virtual std::vector<TypePair> GetIncompatibleTypes() const { return {}; }

protected:
    ITypeAdapter() = default;
};

/// A function of an adapter. To be of use it takes one parameter and has a result.
struct ConvertionMethod {
    template <class Result, class... Parameters>
    ConvertionMethod(std::string name, [[maybe_unused]] Result (*method)(Parameters...))
        : Name(std::move(name)), ParameterCount(sizeof...(Parameters)) {
        if constexpr (sizeof...(Parameters) == 1 && !std::is_void_v<Result>) {
            Types = {&DataTypeOf<std::remove_cvref_t<Parameters>>()..., &DataTypeOf<Result>()};
            Call = [method](const AnyValue& value) {
                return AnyValue::Of(method(value.As<std::remove_cvref_t<Parameters>>()...));
            };
        }
    }

    std::string Name;
    std::size_t ParameterCount;
    TypePair Types;
    Conversion Call;
};

/// A conversion that a type offers by itself, through a constructor or an operator.
struct ConversionOperator {
    template <class From, class To>
    static ConversionOperator Between() {
        return {{&DataTypeOf<From>(), &DataTypeOf<To>()}, !std::is_convertible_v<From, To>, [](const AnyValue& value) {
                    return AnyValue::Of(static_cast<To>(value.As<From>()));
                }};
    }

    TypePair Types;
    bool IsExplicit;
    Conversion Call;
};

/// The conversions of all adapters, which are loaded by the first question.
class TypeAdapter {
public:
    /// Loads the registered adapters, once.
    static void LoadAllAdapters();
    /// Adds the conversions of further adapter classes. Of two for the same pair of types, the first stays.
    static void LoadAdapters(const std::vector<const TypeInfo*>& classes);

    static bool AreIncompatible(const DataType& from, const DataType& to);
    static bool AreAssignable(const DataType& from, const DataType& to);
    /// Only for a pair that `AreAssignable`.
    static const Conversion& GetConvertionMethod(const DataType& from, const DataType& to);
    /// None when no adapter converts the value.
    static AnyValue Convert(const AnyValue& value, const DataType& targetType);

    static const ConversionOperator* FindOperator(const DataType& from, const DataType& to);

private:
    static TypeAdapter& Loaded();
    void Load(const TypeInfo& adapterClass);
    void Register(const ConvertionMethod& method);
    void ReportOneWayConversions() const;

    std::map<TypePair, Conversion> m_Adapters;
    std::vector<TypePair> m_AdapterOrder;
    std::map<TypePair, ConversionOperator> m_Operators;
    std::vector<TypePair> m_IncompatibleTypes;
    bool m_AdaptersLoaded = false;
};

/// True when either type can be stored as the other, or `otherType` converts to `type` by an explicit operator.
bool IsReallyAssignableFrom(const DataType& type, const DataType& otherType);

/// The conversion that needs no adapter: a cast, unboxing, a change of number type or a type's own operator.
/// Empty when there is none.
Conversion PlainConversion(const DataType& from, const DataType& to);

}  // namespace statemachine
