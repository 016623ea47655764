/*
 * Answers an asset's variable calls from one of two places: the runner on the context object, or,
 * if there is none, the game-wide table that the manager keeps for the asset. The choice is made
 * anew on each call and is final, so the two places are never merged. Titles and icons take no
 * context and come from the manager.
 */
#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/runtime/StateMachineRunner.h"
#include "statemachine/variables/StateMachineVariablesManager.h"

namespace statemachine {
namespace {

/// None while the application is exiting.
Ref<StateMachineVariablesManager> Manager() {
    // The test comes first, so that `Instance()` is not called during exit. Callers have to expect
    // null.
    return Application::IsShuttingDown() ? nullptr : StateMachineVariablesManager::Instance();
}

}  // namespace

bool StateMachineAsset::Exists(const std::string& name, Ref<SceneObject> context) const {
    // The runner's answer stands even if it is no: a name that only the manager holds gives false
    // for a context with a runner.
    if (const auto runner = StateMachineRunner::On(context)) return runner->Exists(name);
    const auto manager = Manager();
    return manager && manager->Exists(*this, name);
}

Value StateMachineAsset::Get(const std::string& name, Ref<SceneObject> context) const {
    if (const auto runner = StateMachineRunner::On(context)) return runner->Get(name);
    const auto manager = Manager();
    return manager ? manager->Get(*this, name) : Value();
}

void StateMachineAsset::Set(const std::string& name, const Value& value, Ref<SceneObject> context) {
    // The return ends the call here, so a name unknown to the runner is not set in the manager
    // instead.
    if (const auto runner = StateMachineRunner::On(context)) return runner->Set(name, value);
    if (const auto manager = Manager()) manager->Set(*this, name, value);
}

std::string StateMachineAsset::Title(const std::string& name) const {
    const auto manager = Manager();
    return manager ? manager->Title(*this, name) : "";
}

std::optional<EditorIcon> StateMachineAsset::Icon(const std::string& name) const {
    const auto manager = Manager();
    return manager ? manager->Icon(*this, name) : std::nullopt;
}

void StateMachineAsset::Register(const VariableCallback& callback, Ref<SceneObject> context) {
    if (Application::IsShuttingDown()) return;
    const auto runner = StateMachineRunner::On(context);
    runner ? runner->Register(callback) : Register(callback);
}

void StateMachineAsset::Unregister(const VariableCallback& callback, Ref<SceneObject> context) {
    if (Application::IsShuttingDown()) return;
    // The place is looked up again, not remembered from `Register`. If the context has gained a
    // runner since then, this leaves the runner's signal, and the callback stays joined to the
    // manager's. A caller that cannot rule this out has to use both forms, as
    // `TDetectorNameVariable` does.
    const auto runner = StateMachineRunner::On(context);
    runner ? runner->Unregister(callback) : Unregister(callback);
}

void StateMachineAsset::Register(const VariableCallback& callback) {
    if (const auto manager = Manager()) manager->Register(*this, callback);
}

void StateMachineAsset::Unregister(const VariableCallback& callback) {
    if (const auto manager = Manager()) manager->Unregister(*this, callback);
}

}  // namespace statemachine
