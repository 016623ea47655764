/*
 * An asset with a name is referred to by that name alone, while one without is written out in
 * place.
 */
#include "platform/scene/DataAsset.h"

namespace platform {

std::string DataAsset::DebugName() const {
    return m_Name.empty() ? Object::DebugName() : m_Name;
}

Json DataAsset::ToReference() const {
    return m_Name.empty() ? WritePolymorphic(this) : Json::Object({{"asset", m_Name}});
}

}  // namespace platform
