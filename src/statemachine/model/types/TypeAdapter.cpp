/*
 * Collects conversions, conversion operators and incompatible pairs from the adapter classes and
 * answers questions about them. The tables live in one shared service and are filled on first use,
 * as the lookups reach them through `Loaded`. Keys are ordered pairs of type addresses, so a match
 * is exact: kinship between types counts only in the two free functions at the end, which ignore
 * the conversions and use the operators.
 */
#include "statemachine/model/types/TypeAdapter.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/TypeRegistry.h"

namespace statemachine {
namespace {

bool AreRelated(const DataType& a, const DataType& b) {
    return a.IsAssignableFrom(b) || b.IsAssignableFrom(a);
}

}  // namespace

void TypeAdapter::LoadAllAdapters() {
    // Set before loading, because `LoadAdapters` calls `Loaded`, which comes back here. The second
    // call must return at once.
    if (std::exchange(Service<TypeAdapter>().m_AdaptersLoaded, true)) return;
    LoadAdapters(TypeRegistry::Get().DerivedFrom(TypeOf<ITypeAdapter>()));
}

void TypeAdapter::LoadAdapters(const std::vector<const TypeInfo*>& classes) {
    TypeAdapter& tables = Loaded();
    for (const TypeInfo* adapterClass : classes) {
        if (!adapterClass->IsAbstract()) tables.Load(*adapterClass);
    }
    // Waits until all the classes are in, as the way back may be offered by a different class than
    // the way there.
    tables.ReportOneWayConversions();
}

bool TypeAdapter::AreIncompatible(const DataType& from, const DataType& to) {
    return std::ranges::count(Loaded().m_IncompatibleTypes, TypePair(&from, &to)) > 0;
}

bool TypeAdapter::AreAssignable(const DataType& from, const DataType& to) {
    return !AreIncompatible(from, to) && Loaded().m_Adapters.contains({&from, &to});
}

const Conversion& TypeAdapter::GetConvertionMethod(const DataType& from, const DataType& to) {
    // Throws when the pair has no conversion, so ask `AreAssignable` first.
    return Loaded().m_Adapters.at({&from, &to});
}

// Gives none when no conversion fits exactly, even if the value already has the target type.
// Incompatible pairs are not checked here.
AnyValue TypeAdapter::Convert(const AnyValue& value, const DataType& targetType) {
    const auto& adapters = Loaded().m_Adapters;
    const auto adapter = adapters.find({value.Type(), &targetType});
    return adapter == adapters.end() ? AnyValue() : adapter->second(value);
}

const ConversionOperator* TypeAdapter::FindOperator(const DataType& from, const DataType& to) {
    const auto& operators = Loaded().m_Operators;
    const auto match = operators.find({&from, &to});
    return match == operators.end() ? nullptr : &match->second;
}

TypeAdapter& TypeAdapter::Loaded() {
    LoadAllAdapters();
    return Service<TypeAdapter>();
}

void TypeAdapter::Load(const TypeInfo& adapterClass) {
    // The instance is needed only for its incompatible pairs; conversions and operators are read
    // from the annotations of the class.
    const auto adapter = std::static_pointer_cast<ITypeAdapter>(adapterClass.Create());
    for (const auto& [a, b] : adapter->GetIncompatibleTypes()) {
        m_IncompatibleTypes.insert(m_IncompatibleTypes.end(), {{a, b}, {b, a}});
    }
    for (const std::any& note : adapterClass.Notes.All()) {
        if (const auto* method = std::any_cast<ConvertionMethod>(&note)) Register(*method);
        // The first operator for a pair stays; a later one is dropped without a message.
        if (const auto* own = std::any_cast<ConversionOperator>(&note)) m_Operators.emplace(own->Types, *own);
    }
}

void TypeAdapter::Register(const ConvertionMethod& method) {
    if (method.ParameterCount != 1) {
        Log::Error("Ignoring convertion method {0} because it does not have exactly one parameter", method.Name);
    } else if (!method.Call) {
        Log::Error("Ignoring convertion method {0} because it does not returns anything", method.Name);
    } else if (m_Adapters.emplace(method.Types, method.Call).second) {
        // Keeps the order of arrival, which `ReportOneWayConversions` follows. A rejected
        // duplicate is not listed twice.
        m_AdapterOrder.push_back(method.Types);
    } else {
        Log::Error("Failed to load the type convertion method: {0}\n{1}", method.Name,
                   Format("there already is one from {0} to {1}", *method.Types.first, *method.Types.second));
    }
}

void TypeAdapter::ReportOneWayConversions() const {
    for (const auto& [a, b] : m_AdapterOrder) {
        if (m_Adapters.contains({b, a})) continue;
        Log::Error("Missing convertion method. There is one for {0} to {1} but not for {2} to {3}", *a, *b, *b, *a);
    }
}

// Kinship counts in either direction, so a base reference passes where a derived one is wanted.
// Failing that, only an explicit operator from `otherType` to `type` will do.
bool IsReallyAssignableFrom(const DataType& type, const DataType& otherType) {
    if (AreRelated(type, otherType)) return true;
    const ConversionOperator* own = TypeAdapter::FindOperator(otherType, type);
    return own && own->IsExplicit;
}

// Tries kinship, then numbers, then an operator, and returns an empty conversion if none applies.
// Related types pass the value on unchanged, so going from `object` to float does not check that
// it holds a float.
Conversion PlainConversion(const DataType& from, const DataType& to) {
    if (AreRelated(from, to)) return [](const AnyValue& value) { return value; };
    if (from.ToNumber && to.FromNumber) {
        // Goes through double: an int 3 becomes 3.0 and then a float 3. Capturing by reference is
        // sound because data types live as long as the program.
        return [&from, &to](const AnyValue& value) { return to.FromNumber(from.ToNumber(value)); };
    }
    const ConversionOperator* own = TypeAdapter::FindOperator(from, to);
    return own ? own->Call : nullptr;
}

}  // namespace statemachine
