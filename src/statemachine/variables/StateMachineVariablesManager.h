#pragma once

#include "platform/scripting/saving/Savable.h"
#include "platform/scripting/support/AutoSingleton.h"
#include "statemachine/variables/SaveRecords.h"

namespace statemachine {

class StateMachineAsset;

/// Holds the game-wide variables of the assets that the `StateMachineRepository` lists, from before the first scene on,
/// and saves them as one record.
class StateMachineVariablesManager final : public AutoSingleton<StateMachineVariablesManager>, public Savable {
public:
    /// Gives the asset its variables, unless it has them.
    void RequireInit(const StateMachineAsset& asset);

    // For an asset without variables these find nothing, and do nothing.
    bool Exists(const StateMachineAsset& asset, const std::string& name) const;
    Value Get(const StateMachineAsset& asset, const std::string& name) const;
    void Set(const StateMachineAsset& asset, const std::string& name, const Value& value);
    std::string Title(const StateMachineAsset& asset, const std::string& name) const;
    std::optional<EditorIcon> Icon(const StateMachineAsset& asset, const std::string& name) const;
    void Register(const StateMachineAsset& asset, const VariableCallback& callback);
    void Unregister(const StateMachineAsset& asset, const VariableCallback& callback);

    std::string SaveID() const override { return "state-machine-name-variables"; }
    const TypeInfo& SaveType() const override;
    std::shared_ptr<Object> GetSaveData(bool includeNonSavable) override;
    LoadMode GetLoadMode() const override { return LoadMode::Greedy; }
    Task<bool> OnLoad(std::shared_ptr<Object> value) override;

private:
    void OnCreate() override;
    NameVariableRuntime* RuntimeOf(const IdString& assetId) const;

    OrderedMap<IdString, std::unique_ptr<NameVariableRuntime>> m_Values;
    /// The saved groups of graphs that are not listed (renamed, say), which go into the next save as they were, so that
    /// they come back once the graph is listed again.
    std::vector<SaveGroupNameVariables::Group> m_KeptAside;
};

}  // namespace statemachine
