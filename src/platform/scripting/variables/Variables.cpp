/*
 * Holds values by name or in a list and carries them into and out of save records. A component
 * saves its own store directly, while a global asset marked for saving hands itself to the manager
 * of its kind when enabled, and the manager writes its assets into one record. Enabling and
 * loading may come in either order: a loaded entry goes straight to a registered asset, or waits
 * in m_Unclaimed until Add collects it. An id is thus in m_Assets or in m_Unclaimed, not in both.
 */
#include "platform/scripting/variables/Variables.h"

#include <algorithm>

#include "platform/scripting/saving/SaveLoadManager.h"

namespace platform {
namespace {

// One entry per asset, matched by m_ID on loading. Records of local variables leave m_ID empty,
// since each serves a single component.
struct SavedGlobalVariables : Object {
    std::vector<SavedVariables> m_Assets;

    static void Describe(TypeBuilder<SavedGlobalVariables>& type) {
        type.Field("m_Assets", &SavedGlobalVariables::m_Assets);
    }
};

}  // namespace

void SavedVariables::Describe(TypeBuilder<SavedVariables>& type) {
    type.Field("m_ID", &SavedVariables::m_ID)
        .Field("m_Variables", &SavedVariables::m_Variables)
        .Field("m_Elements", &SavedVariables::m_Elements);
}

Value NameVariables::Get(std::string_view name) const {
    const NameVariable* variable = m_Variables.Find(name);
    return variable ? variable->m_Value.Get() : Value();
}

void NameVariables::Set(const std::string& name, const Value& value) {
    NameVariable* variable = m_Variables.Find(name);
    if (!variable) return;
    variable->m_Value.Set(value);
    EventChange.Raise(name);
}

void NameVariables::SaveTo(SavedVariables& saved) const {
    for (const NameVariable& variable : m_Variables) {
        if (variable.m_Value.CanSave()) saved.m_Variables.push_back(variable);
    }
}

void NameVariables::LoadFrom(const SavedVariables& saved) {
    for (const auto& [name, value] : saved.m_Variables) {
        const NameVariable* declared = m_Variables.Find(name);
        // A saved value is dropped when its name is no longer declared or its type has changed, so
        // the declared value stays. Going through Set raises EventChange for each restored name.
        if (declared && value.CanSave() && declared->m_Value.TypeID() == value.TypeID()) Set(name, value.Get());
    }
}

std::vector<Value> ListVariables::GetAll() const {
    std::vector<Value> values;
    for (const VariableValue& element : m_Elements) values.push_back(element.Get());
    return values;
}

void ListVariables::Fill(const std::vector<Value>& values) {
    m_Elements = std::vector<VariableValue>(values.begin(), values.end());
}

void ListVariables::SaveTo(SavedVariables& saved) const {
    // An empty list passes the test and is saved as an empty list, so loading it clears the
    // elements. A list that cannot be saved leaves the optional unset, and LoadFrom then keeps the
    // current elements.
    if (std::ranges::all_of(m_Elements, &VariableValue::CanSave)) saved.m_Elements = m_Elements;
}

void ListVariables::LoadFrom(const SavedVariables& saved) {
    if (saved.m_Elements) m_Elements = *saved.m_Elements;
}

template <class Store>
const TypeInfo& LocalVariables<Store>::SaveType() const {
    return TypeOf<SavedVariables>();
}

template <class Store>
std::shared_ptr<Object> LocalVariables<Store>::GetSaveData(bool) {
    const auto saved = New<SavedVariables>();
    Store::SaveTo(*saved);
    return saved;
}

template <class Store>
Task<bool> LocalVariables<Store>::OnLoad(std::shared_ptr<Object> value) {
    // The cast gives null for a null value as well as for another type; both leave the store
    // untouched and answer false.
    const auto* saved = dynamic_cast<const SavedVariables*>(value.get());
    if (saved) Store::LoadFrom(*saved);
    co_return saved != nullptr;
}

// The header declares these instantiations extern and the bodies are only here, so a further store
// type needs its own line.
template class LocalVariables<NameVariables>;
template class LocalVariables<ListVariables>;

void LocalNameVariables::Describe(TypeBuilder<LocalNameVariables>& type) {
    type.Field("m_Variables", &LocalNameVariables::m_Variables);
}

void LocalListVariables::Describe(TypeBuilder<LocalListVariables>& type) {
    type.Field("m_Elements", &LocalListVariables::m_Elements).Value("Count", &LocalListVariables::Count);
}

void GlobalVariablesAsset::Describe(TypeBuilder<GlobalVariablesAsset>& type) {
    type.Base<DataAsset>().Field("m_SaveUniqueID", &GlobalVariablesAsset::m_SaveUniqueID);
}

IdString GlobalVariablesAsset::UniqueId() const {
    if (!m_SaveUniqueID.ID.empty()) return m_SaveUniqueID.ID;
    return Name().empty() ? Format("#{0}", InstanceId()) : Name();
}

void GlobalNameVariables::Describe(TypeBuilder<GlobalNameVariables>& type) {
    type.Field("m_Variables", &GlobalNameVariables::m_Variables);
}

void GlobalNameVariables::OnEnable() {
    // An asset that is not marked for saving stays unknown to the manager and is neither written
    // nor restored.
    if (IsSaved()) GlobalNameVariablesManager::Instance()->Add(*this);
}

void GlobalListVariables::Describe(TypeBuilder<GlobalListVariables>& type) {
    type.Field("m_Elements", &GlobalListVariables::m_Elements);
}

void GlobalListVariables::OnEnable() {
    if (IsSaved()) GlobalListVariablesManager::Instance()->Add(*this);
}

template <class Asset>
void GlobalVariablesManager<Asset>::OnCreate() {
    SaveLoadManager::Subscribe(this);
}

template <class Asset>
void GlobalVariablesManager<Asset>::Add(Asset& asset) {
    const std::string id = asset.UniqueId().ToString();
    m_Assets[id] = asset;
    // The entry must be applied before Remove, because the pointer leads into m_Unclaimed.
    // Removing it then keeps GetSaveData from writing this id twice.
    if (const SavedVariables* saved = m_Unclaimed.Find(id)) asset.LoadFrom(*saved);
    m_Unclaimed.Remove(id);
}

template <class Asset>
std::string GlobalVariablesManager<Asset>::SaveID() const {
    // Both managers use the same record type, so this id is what keeps their records apart.
    return std::is_same_v<Asset, GlobalNameVariables> ? "global-name-variables" : "global-list-variables";
}

template <class Asset>
const TypeInfo& GlobalVariablesManager<Asset>::SaveType() const {
    return TypeOf<SavedGlobalVariables>();
}

template <class Asset>
std::shared_ptr<Object> GlobalVariablesManager<Asset>::GetSaveData(bool) {
    const auto record = New<SavedGlobalVariables>();
    for (const auto& [id, asset] : m_Assets) {
        SavedVariables& saved = record->m_Assets.emplace_back();
        saved.m_ID = id;
        asset->SaveTo(saved);
    }
    // Entries still waiting for their asset are written back unchanged; without this, saving
    // before the asset is enabled would lose them.
    for (const auto& [id, saved] : m_Unclaimed) record->m_Assets.push_back(saved);
    return record->m_Assets.empty() ? nullptr : record;
}

template <class Asset>
Task<bool> GlobalVariablesManager<Asset>::OnLoad(std::shared_ptr<Object> value) {
    const auto* record = dynamic_cast<const SavedGlobalVariables*>(value.get());
    if (!record) co_return false;
    for (const SavedVariables& saved : record->m_Assets) {
        if (const Ref<Asset>* asset = m_Assets.Find(saved.m_ID)) {
            (*asset)->LoadFrom(saved);
        } else {
            m_Unclaimed[saved.m_ID] = saved;
        }
    }
    co_return true;
}

template class GlobalVariablesManager<GlobalNameVariables>;
template class GlobalVariablesManager<GlobalListVariables>;

}  // namespace platform
