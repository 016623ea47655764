#pragma once

#include "platform/scripting/support/Settings.h"
#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/nodes/Icons.h"

namespace statemachine {

/// The graphs that have game-wide variables. The list may have gaps.
class StateMachineAssets {
public:
    using List = std::vector<Ref<StateMachineAsset>>;

    static void Describe(TypeBuilder<StateMachineAssets>& type);

    const List& Assets() const { return m_StateMachineAssets; }
    void Set(List assets);
    /// Of two assets with one id, the later; none for an id that is not listed.
    Ref<StateMachineAsset> GetNameVariablesAsset(const IdString& id);

private:
    void RequireInitialize();

    List m_StateMachineAssets;
    std::optional<std::unordered_map<IdString, Ref<StateMachineAsset>>> m_MapAssets;
};

class StateMachineRepository final : public SettingsRepository<StateMachineRepository> {
public:
    static constexpr std::string_view RepositoryID = "statemachine.assets";

    StateMachineAssets m_StateMachineAssets;

    static void Describe(TypeBuilder<StateMachineRepository>& type);
};

class StateMachineSettings final : public SettingsAsset<StateMachineRepository> {
public:
    std::string Name() const override { return "State Machines"; }
    EditorIcon Icon() const override { return IconStateMachine(ColorTheme::Type::TextLight); }
};

}  // namespace statemachine
