/*
 * Converts the save flag and id from and to JSON, and subscribes flagged components to the save
 * system for as long as they live.
 */
#include "platform/scripting/saving/Savable.h"

#include "platform/scripting/saving/SaveLoadManager.h"

namespace platform {

void Codec<SaveUniqueID>::Read(SaveUniqueID& id, const Json& json, Reader& reader) {
    if (!json.IsBool() && !json.IsText()) reader.FailExpecting("true, false or an id", json);
    // Text both switches saving on and serves as the id: "door" gives {true, "door"}.
    id = {json.AsBool() || json.IsText(), json.AsText()};
}

Json Codec<SaveUniqueID>::Write(const SaveUniqueID& id) {
    return id.Save && !id.ID.empty() ? Json(id.ID.ToString()) : Json(id.Save);
}

void SavableComponent::Describe(TypeBuilder<SavableComponent>& type) {
    type.Base<SceneComponent>().Field("m_SaveUniqueID", &SavableComponent::m_SaveUniqueID);
}

void SavableComponent::OnCreate() {
    if (!m_SaveUniqueID.Save) return;
    // The id must be complete before Subscribe, which may look up stored data by it at once.
    if (m_SaveUniqueID.ID.empty())
        m_SaveUniqueID.ID = Format("{0}:{1}:{2}", Scene::Name(), Owner().Path(), GetType().Name);
    SaveLoadManager::Subscribe(this);
}

void SavableComponent::OnDestroy() {
    SaveLoadManager::Unsubscribe(this);
}

}  // namespace platform
