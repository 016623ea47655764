#pragma once

#include "platform/scripting/support/ComponentCache.h"
#include "platform/scripting/variables/Variables.h"
#include "statemachine/variables/NameVariableRuntime.h"

namespace statemachine {

class BaseGraphProcessor;
class StateMachineAsset;

/// Runs a graph for its object, once, before the first frame; from then on the graph moves by events alone. It also
/// holds the object's own variables. Disabling it lets running nodes finish, but no further node starts.
class StateMachineRunner final : public LocalVariablesComponent, public INameVariable {
public:
    Ref<StateMachineAsset> stateMachineAsset;
    VariableSignal EventChange;

    StateMachineRunner();
    ~StateMachineRunner() override;
    static void Describe(TypeBuilder<StateMachineRunner>& type);
    /// The runner of that object, if both exist.
    static Ref<StateMachineRunner> On(Ref<SceneObject> object) {
        return ComponentCache::Get<StateMachineRunner>(object);
    }

    // As on the asset. Without one, these do nothing and answer false.
    void RunNode(const std::string& nodeId, Ref<SceneObject> context);
    void StopNode(const std::string& nodeId, Ref<SceneObject> context);
    void DisableNode(const std::string& nodeId, Ref<SceneObject> context);
    void EnableNode(const std::string& nodeId, Ref<SceneObject> context);
    bool IsNodeEnabled(const std::string& nodeId, Ref<SceneObject> context) const;
    bool IsNodeRunning(const std::string& nodeId, Ref<SceneObject> context) const;

    NameVariableRuntime& Runtime() { return m_Runtime; }
    bool Exists(const std::string& name) const { return m_Runtime.Exists(name); }
    Value Get(const std::string& name) const { return m_Runtime.Get(name); }
    void Set(const std::string& name, const Value& value) { m_Runtime.Set(name, value); }

    void Register(const VariableCallback& callback, Ref<SceneObject>) override { Register(callback); }
    void Unregister(const VariableCallback& callback, Ref<SceneObject>) override { Unregister(callback); }
    void Register(const VariableCallback& callback) override { callback.Join(EventChange); }
    void Unregister(const VariableCallback& callback) override { callback.Leave(EventChange); }

    const IdString& UniqueId() const { return m_SaveUniqueID.ID; }
    const TypeInfo& SaveType() const override;
    std::shared_ptr<Object> GetSaveData(bool includeNonSavable) override;
    Task<bool> OnLoad(std::shared_ptr<Object> value) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnRuntimeChange(const std::string& name) const { EventChange.Raise(name); }

    NameVariableRuntime m_Runtime;
    std::unique_ptr<BaseGraphProcessor> m_Processor;
};

}  // namespace statemachine
