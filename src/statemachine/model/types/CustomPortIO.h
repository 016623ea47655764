#pragma once

#include <map>

#include "statemachine/model/NodeAttributes.h"
#include "statemachine/model/types/TypeAdapter.h"

namespace statemachine {

/// The methods with which node kinds read and write their edges themselves, collected from the registered kinds when
/// first needed.
class CustomPortIO {
public:
    /// Empty when the field has none.
    static CustomPortIODelegate GetCustomPortMethod(const TypeInfo& nodeType, const std::string& fieldName);
    static bool IsAssignable(const DataType& input, const DataType& output);

    /// Replaces an earlier method of the same field.
    static void AddCustomIOMethod(const TypeInfo& nodeType, const std::string& fieldName, CustomPortIODelegate method);
    static void AddAssignableTypes(const DataType& fromType, const DataType& toType);

private:
    using PortIOPerField = std::map<std::string, CustomPortIODelegate>;
    using PortIOPerNode = std::map<const TypeInfo*, PortIOPerField>;

    static CustomPortIO& Loaded();
    static void Load(const TypeInfo& nodeType, const CustomPortIOAttribute& method);

    std::vector<TypePair> m_AssignableTypes;
    PortIOPerNode m_CustomIOPortMethods;
    bool m_IsLoaded = false;
};

}  // namespace statemachine
