/*
 * Describes, titles and copies blackboard parameters; a copy is a new entry with the same name and
 * value.
 */
#include "behavior/graph/Parameter.h"

namespace behavior {

void Parameter::Describe(TypeBuilder<Parameter>& type) {
    type.Field("m_Name", &Parameter::m_Name);
}

std::string Parameter::Title() const {
    return Format("{0}: {1}", m_Name, m_Value);
}

std::shared_ptr<Parameter> Parameter::Copy() const {
    return New<Parameter>(m_Name, m_Value);
}

}  // namespace behavior
