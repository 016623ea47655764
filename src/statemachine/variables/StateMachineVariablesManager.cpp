/*
 * Keeps one run-time table per asset, under the asset's unique id, and hands each variable call to
 * the table of the asset it is given. Creation builds the tables from the repository's list before
 * it joins the save system. A save turns the tables into groups marked with their ids; a load
 * gives each group back to its table and sets aside those that have none, for later saves to carry
 * on.
 */
#include "statemachine/variables/StateMachineVariablesManager.h"

#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/scripting/saving/SaveStorage.h"
#include "statemachine/variables/SaveRecords.h"
#include "statemachine/variables/StateMachineRepository.h"

namespace statemachine {
namespace {

// `RequireInit` takes any asset, so a table may belong to one that is not listed. Such a table
// counts as not saved.
bool IsListedAndSaved(const IdString& assetId) {
    const Ref<StateMachineRepository> repository = StateMachineRepository::Get();
    if (!repository) return false;
    const Ref<StateMachineAsset> asset = repository->m_StateMachineAssets.GetNameVariablesAsset(assetId);
    return asset && asset->IsSaved();
}

}  // namespace

void StateMachineVariablesManager::OnCreate() {
    if (const Ref<StateMachineRepository> repository = StateMachineRepository::Get()) {
        for (const Ref<StateMachineAsset>& asset : repository->m_StateMachineAssets.Assets()) {
            if (asset) RequireInit(*asset);
        }
    }
    // Last, since subscribing may load at once.
    SaveLoadManager::Subscribe(this, 0);
}

void StateMachineVariablesManager::RequireInit(const StateMachineAsset& asset) {
    // For a new id, `[]` adds an empty pointer, and the reference lets the lines below fill it in
    // place. A later call finds it filled and leaves the current values alone.
    std::unique_ptr<NameVariableRuntime>& runtime = m_Values[asset.UniqueId()];
    if (runtime) return;
    runtime = std::make_unique<NameVariableRuntime>(asset.m_NameList);
    runtime->OnStartup();
}

NameVariableRuntime* StateMachineVariablesManager::RuntimeOf(const IdString& assetId) const {
    // `Find` points at the owning pointer, or is null for an unknown id. The result is only
    // borrowed: `m_Values` keeps the ownership.
    const auto* runtime = m_Values.Find(assetId);
    return runtime ? runtime->get() : nullptr;
}

bool StateMachineVariablesManager::Exists(const StateMachineAsset& asset, const std::string& name) const {
    const NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId());
    return runtime && runtime->Exists(name);
}

Value StateMachineVariablesManager::Get(const StateMachineAsset& asset, const std::string& name) const {
    const NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId());
    return runtime ? runtime->Get(name) : Value();
}

void StateMachineVariablesManager::Set(const StateMachineAsset& asset, const std::string& name, const Value& value) {
    if (NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId())) runtime->Set(name, value);
}

std::string StateMachineVariablesManager::Title(const StateMachineAsset& asset, const std::string& name) const {
    const NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId());
    return runtime ? runtime->Title(name) : "";
}

std::optional<EditorIcon> StateMachineVariablesManager::Icon(const StateMachineAsset& asset,
                                                             const std::string& name) const {
    const NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId());
    return runtime ? runtime->Icon(name) : std::nullopt;
}

void StateMachineVariablesManager::Register(const StateMachineAsset& asset, const VariableCallback& callback) {
    // A callback that comes before the asset has its table is not remembered, and `RequireInit`
    // does not join it later.
    if (NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId())) callback.Join(runtime->EventChange);
}

void StateMachineVariablesManager::Unregister(const StateMachineAsset& asset, const VariableCallback& callback) {
    if (NameVariableRuntime* runtime = RuntimeOf(asset.UniqueId())) callback.Leave(runtime->EventChange);
}

const TypeInfo& StateMachineVariablesManager::SaveType() const {
    return TypeOf<SaveGroupNameVariables>();
}

std::shared_ptr<Object> StateMachineVariablesManager::GetSaveData(bool includeNonSavable) {
    const auto record = New<SaveGroupNameVariables>();
    for (const auto& [id, runtime] : m_Values) {
        // With `includeNonSavable` set, each table goes in and the repository is not asked.
        if (!includeNonSavable && !IsListedAndSaved(id)) continue;
        record->m_Groups.push_back({id.ToString(), SaveSingleNameVariables(*runtime)});
    }
    // These are added whatever the flag says, since there is no table, and perhaps no asset, to
    // ask whether they should be saved.
    record->m_Groups.insert(record->m_Groups.end(), m_KeptAside.begin(), m_KeptAside.end());
    return record;
}

Task<bool> StateMachineVariablesManager::OnLoad(std::shared_ptr<Object> value) {
    const auto* record = dynamic_cast<const SaveGroupNameVariables*>(value.get());
    // Returns before the clearing below, so a value of the wrong type leaves both the tables and
    // the groups set aside untouched.
    if (!record) co_return false;
    // The groups set aside belong to the record loaded before; keeping them would carry them into
    // saves of this one.
    m_KeptAside.clear();
    for (int index = 0; index < record->Count(); ++index) {
        // With tables for "a" and "b" and a record of "a" and "c", "a" is loaded, "b" keeps its
        // values, and "c" is set aside. If both assets are saved, the next record holds "a", "b"
        // and "c".
        if (NameVariableRuntime* runtime = RuntimeOf(record->GetID(index))) {
            record->GetData(index).LoadInto(*runtime);
        } else {
            WarnOfUnknownSaved(Format("the state machine \"{0}\" with saved variables", record->GetID(index)));
            m_KeptAside.push_back(record->m_Groups[index]);
        }
    }
    // Groups without a table bring a warning but do not make the load fail.
    co_return true;
}

}  // namespace statemachine
