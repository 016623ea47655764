/*
 * Copies a run-time table into a record for saving, and writes such a record back into a table by
 * name.
 */
#include "statemachine/variables/SaveRecords.h"

namespace statemachine {

SaveSingleNameVariables::SaveSingleNameVariables(const NameVariableRuntime& runtime) {
    for (const auto& [name, variable] : runtime.Variables()) m_Variables.push_back(variable);
}

void SaveSingleNameVariables::Describe(TypeBuilder<SaveSingleNameVariables>& type) {
    type.Field("m_Variables", &SaveSingleNameVariables::m_Variables);
}

void SaveSingleNameVariables::LoadInto(NameVariableRuntime& runtime) const {
    for (const auto& [name, saved] : m_Variables) {
        // The record may be older than the declarations: names no longer declared are skipped, and
        // variables missing from the record keep their values.
        const NameVariable* declared = runtime.Variables().Find(name);
        // Both sides are asked, since a variable may have changed its type between save and load.
        // Going through `Set` tells listeners of each restored value.
        if (declared && declared->m_Value.CanSave() && saved.CanSave()) runtime.Set(name, saved.Get());
    }
}

void SaveGroupNameVariables::Group::Describe(TypeBuilder<Group>& type) {
    type.Field("m_ID", &Group::m_ID).Field("m_Data", &Group::m_Data);
}

void SaveGroupNameVariables::Describe(TypeBuilder<SaveGroupNameVariables>& type) {
    type.Field("m_Groups", &SaveGroupNameVariables::m_Groups);
}

}  // namespace statemachine
