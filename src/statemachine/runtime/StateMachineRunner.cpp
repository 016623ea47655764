/*
 * Ties one graph and one table of variables to the life of a scene object. Creation fills the
 * table, passes its changes on to the runner's own signal, and makes the processor last; the start
 * step then runs the graph. Node calls go straight to the processor, while saving and loading work
 * on the table alone and leave the state of the graph out.
 */
#include "statemachine/runtime/StateMachineRunner.h"

#include "statemachine/runtime/CacheUtils.h"
#include "statemachine/runtime/GraphProcessors.h"
#include "statemachine/variables/SaveRecords.h"

namespace statemachine {
namespace {

// Shows the run-time copies, not the declared list, so the result is empty until `OnCreate` has
// filled the table.
Json VariablesOf(StateMachineRunner& runner) {
    Json variables = Json::Object();
    for (const auto& [name, variable] : runner.Runtime().Variables()) variables.Set(name, ToJson(variable.m_Value));
    return variables;
}

}  // namespace

// Both are defaulted here because the header only declares `BaseGraphProcessor`, and `unique_ptr`
// needs the whole type to delete it.
StateMachineRunner::StateMachineRunner() = default;
StateMachineRunner::~StateMachineRunner() = default;

void StateMachineRunner::Describe(TypeBuilder<StateMachineRunner>& type) {
    type.Field("stateMachineAsset", &StateMachineRunner::stateMachineAsset)
        .Field("m_Runtime", &StateMachineRunner::m_Runtime)
        .Value("Variables", VariablesOf);
}

void StateMachineRunner::OnCreate() {
    // The table comes first: subscribing to the save system may load into it at once.
    m_Runtime.OnStartup();
    // Done before the base step, so that values set by a load during that step already reach the
    // listeners of `EventChange`.
    m_Runtime.EventChange.Subscribe(this, &StateMachineRunner::OnRuntimeChange);
    LocalVariablesComponent::OnCreate();
    // The only place that makes a processor: an asset assigned after creation does not get one.
    if (stateMachineAsset) m_Processor = std::make_unique<StateMachineGraphProcessor>(stateMachineAsset, Owner());
}

void StateMachineRunner::OnStart() {
    if (m_Processor) m_Processor->Run();
}

void StateMachineRunner::OnDestroy() {
    LocalVariablesComponent::OnDestroy();
    CacheUtils::Prune();
}

void StateMachineRunner::RunNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (m_Processor) m_Processor->RunNode(nodeId, context);
}

void StateMachineRunner::StopNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (m_Processor) m_Processor->StopNode(nodeId, context);
}

void StateMachineRunner::DisableNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (m_Processor) m_Processor->DisableNode(nodeId, context);
}

void StateMachineRunner::EnableNode(const std::string& nodeId, Ref<SceneObject> context) {
    if (m_Processor) m_Processor->EnableNode(nodeId, context);
}

bool StateMachineRunner::IsNodeEnabled(const std::string& nodeId, Ref<SceneObject> context) const {
    return m_Processor && m_Processor->IsNodeEnabled(nodeId, context);
}

bool StateMachineRunner::IsNodeRunning(const std::string& nodeId, Ref<SceneObject> context) const {
    return m_Processor && m_Processor->IsNodeRunning(nodeId, context);
}

const TypeInfo& StateMachineRunner::SaveType() const {
    return TypeOf<SaveSingleNameVariables>();
}

std::shared_ptr<Object> StateMachineRunner::GetSaveData(bool) {
    return m_SaveUniqueID.Save ? New<SaveSingleNameVariables>(m_Runtime) : nullptr;
}

Task<bool> StateMachineRunner::OnLoad(std::shared_ptr<Object> value) {
    // With saving off, a load counts as done and the table stays as it is.
    if (!m_SaveUniqueID.Save) co_return true;
    // A null value or a record of another type gives null here, so nothing is set and the answer
    // is false. The pointer is borrowed from `value`, which the coroutine holds until it ends.
    const auto* record = dynamic_cast<const SaveSingleNameVariables*>(value.get());
    if (record) record->LoadInto(m_Runtime);
    co_return record != nullptr;
}

}  // namespace statemachine
