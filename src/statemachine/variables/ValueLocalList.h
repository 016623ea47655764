#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/variables/Variables.h"
#include "statemachine/Module.h"

namespace statemachine {

/// The value of a variable that refers to an object's list. It cannot be saved.
class ValueLocalList final : public VariableValue {
public:
    static constexpr const char* TYPE_ID = "local-list-variables";

    explicit ValueLocalList(Ref<LocalListVariables> list = {}) : VariableValue(Kind(), list) {}

    static void Describe(TypeBuilder<ValueLocalList>& type) {
        type.Title("Local List Variables").Category("State Machine/Local List Variables");
    }
    /// Makes the kind known to content too.
    static const ValueKind& Kind() { return ValueKind::Register<Ref<LocalListVariables>>(TYPE_ID); }
};

class PropertyTypeGetList : public ValueGetter<Ref<LocalListVariables>> {
public:
    static void Describe(TypeBuilder<PropertyTypeGetList>& type) { type.Title("Local List Variables"); }
};

}  // namespace statemachine
