/*
 * Keeps two tables: the custom method for a field of a node kind, and the pairs of types that such
 * methods allow to be connected. Both are filled from the annotations of the concrete node kinds
 * on first use, and every public call passes through `Loaded` to make sure of that.
 */
#include "statemachine/model/types/CustomPortIO.h"

#include <algorithm>

#include "platform/core/Service.h"
#include "platform/core/TypeRegistry.h"
#include "statemachine/model/BaseNode.h"

namespace statemachine {

CustomPortIODelegate CustomPortIO::GetCustomPortMethod(const TypeInfo& nodeType, const std::string& fieldName) {
    // The index operator adds an empty map for a kind that has no methods, so even a lookup can
    // change the table.
    const PortIOPerField& methods = Loaded().m_CustomIOPortMethods[&nodeType];
    const auto method = methods.find(fieldName);
    return method == methods.end() ? nullptr : method->second;
}

bool CustomPortIO::IsAssignable(const DataType& input, const DataType& output) {
    return std::ranges::count(Loaded().m_AssignableTypes, TypePair(&input, &output)) > 0;
}

void CustomPortIO::AddCustomIOMethod(const TypeInfo& nodeType, const std::string& fieldName,
                                     CustomPortIODelegate method) {
    Loaded().m_CustomIOPortMethods[&nodeType][fieldName] = std::move(method);
}

void CustomPortIO::AddAssignableTypes(const DataType& fromType, const DataType& toType) {
    Loaded().m_AssignableTypes.emplace_back(&fromType, &toType);
}

CustomPortIO& CustomPortIO::Loaded() {
    CustomPortIO& tables = Service<CustomPortIO>();
    // The flag must be set before the loop: `Load` calls the `Add` methods, which call `Loaded`
    // again and would otherwise recurse without end.
    if (std::exchange(tables.m_IsLoaded, true)) return tables;
    for (const TypeInfo* nodeType : TypeRegistry::Get().DerivedFrom(TypeOf<BaseNode>())) {
        if (nodeType->IsAbstract()) continue;
        for (const auto* method : AnnotationsOf<CustomPortInputAttribute>(*nodeType)) Load(*nodeType, *method);
        for (const auto* method : AnnotationsOf<CustomPortOutputAttribute>(*nodeType)) Load(*nodeType, *method);
    }
    return tables;
}

void CustomPortIO::Load(const TypeInfo& nodeType, const CustomPortIOAttribute& method) {
    const DataType& fieldType = FieldAccessor(nodeType, method.fieldName).Type();
    AddCustomIOMethod(nodeType, method.fieldName, method.Call);
    // `IsAssignable` compares ordered pairs, so both directions are entered.
    AddAssignableTypes(*method.type, fieldType);
    AddAssignableTypes(fieldType, *method.type);
}

}  // namespace statemachine
