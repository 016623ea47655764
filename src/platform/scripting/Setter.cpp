/*
 * Gives setters their display text, and reads a setter field from content, refusing a setter of
 * the wrong kind.
 */
#include "platform/scripting/Setter.h"

namespace platform {

std::string Setter::String() const {
    return GetType().Title.empty() ? GetType().Name : GetType().Title;
}

void detail::SetterSlot::Read(const Json& json, const std::type_info& kind, Reader& reader) {
    m_Setter = nullptr;
    // The short form names no type, so a SetVariable is put in place before the read.
    if (json.Find("variable") && !json.Find("type")) {
        m_Setter = std::static_pointer_cast<Setter>(reader.ResolveType("SetVariable", TypeOf<Setter>()).Create());
    }
    reader.Read(m_Setter, json);
    // `Value` on either side fits everything; otherwise a text field refuses a number setter.
    if (!m_Setter || kind == typeid(Value) || m_Setter->Kind() == typeid(Value) || m_Setter->Kind() == kind) return;
    reader.Fail(Format("{0} takes a {1}, but this field gives a {2}", m_Setter->GetType().Name,
                       ShortTypeName(m_Setter->Kind()), ShortTypeName(kind)));
}

}  // namespace platform
