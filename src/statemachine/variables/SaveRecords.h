#pragma once

#include "statemachine/variables/NameVariableRuntime.h"

namespace statemachine {

/// The saved variables of one runner or one asset.
struct SaveSingleNameVariables : Object {
    std::vector<NameVariable> m_Variables;

    SaveSingleNameVariables() = default;
    explicit SaveSingleNameVariables(const NameVariableRuntime& runtime);
    static void Describe(TypeBuilder<SaveSingleNameVariables>& type);

    /// Sets the variables that `runtime` still declares. References cannot be restored, and keep their live values.
    void LoadInto(NameVariableRuntime& runtime) const;
};

/// The saved game-wide variables of all assets.
struct SaveGroupNameVariables : Object {
    struct Group {
        std::string m_ID;  // the asset's unique id
        SaveSingleNameVariables m_Data;

        static void Describe(TypeBuilder<Group>& type);
    };

    std::vector<Group> m_Groups;

    static void Describe(TypeBuilder<SaveGroupNameVariables>& type);

    int Count() const { return static_cast<int>(m_Groups.size()); }
    const std::string& GetID(int index) const { return m_Groups.at(index).m_ID; }
    const SaveSingleNameVariables& GetData(int index) const { return m_Groups.at(index).m_Data; }
};

}  // namespace statemachine
