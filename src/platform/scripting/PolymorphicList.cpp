/*
 * Describes the enabled flag, and titles an entry by its type's title or, when that is empty, its
 * name.
 */
#include "platform/scripting/PolymorphicList.h"

namespace platform {

void PolymorphicItem::Describe(TypeBuilder<PolymorphicItem>& type) {
    type.Field("m_IsEnabled", &PolymorphicItem::m_IsEnabled);
}

std::string PolymorphicItem::Title() const {
    const TypeInfo& type = GetType();
    return type.Title.empty() ? type.Name : type.Title;
}

}  // namespace platform
