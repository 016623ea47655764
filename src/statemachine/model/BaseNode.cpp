/*
 * Implements a node's life outside its port handling: creation, messages, joining and leaving a
 * graph, walking to neighbours, and running for a scene object. `CreateFromType` makes a node and
 * lets `OnNodeCreated` give it a GUID; `Initialize` then ties it to a graph and builds its ports.
 * `NodeId` mixes the GUID, the graph and the scene object into the number by which per-context
 * state is looked up.
 */
#include "statemachine/model/BaseNode.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "statemachine/model/Hold.h"
#include "statemachine/model/StateMachineAsset.h"
#include "statemachine/runtime/ProcessNesting.h"
#include "statemachine/runtime/StateMachineRunner.h"

namespace statemachine {
namespace {

constexpr float kNewNodeSize = 100;
// Bounds the upstream walk, which keeps no record of visited nodes and would otherwise circle for
// ever in a ring.
constexpr int kMostDependencyTests = 2000;

// `end` selects which end of each edge to follow. Edges whose end is null are skipped, and a node
// reached by two edges is listed twice.
Nodes FarEnds(const Ports& ports, Ref<BaseNode> SerializableEdge::*end) {
    Nodes nodes;
    for (const auto& port : ports) {
        for (const auto& edge : port->GetEdges()) {
            if (const Ref<BaseNode> node = *edge.*end) nodes.push_back(Hold(*node));
        }
    }
    return nodes;
}

}  // namespace

void BaseNode::Describe(TypeBuilder<BaseNode>& type) {
    type.Field("GUID", &BaseNode::GUID)
        .Field("nodeCustomName", &BaseNode::nodeCustomName)
        .Field("computeOrder", &BaseNode::computeOrder)
        .Field("position", &BaseNode::position)
        .Field("expanded", &BaseNode::expanded)
        .Field("debug", &BaseNode::debug)
        .Field("nodeLock", &BaseNode::nodeLock)
        .Field("enabledForExecution", &BaseNode::enabledForExecution);
}

std::shared_ptr<BaseNode> BaseNode::CreateFromType(const TypeInfo& nodeType, Vector2 at) {
    // This check is what makes the unchecked downcast below valid.
    if (!nodeType.IsA(TypeOf<BaseNode>()) || nodeType.IsAbstract()) return nullptr;
    auto node = std::static_pointer_cast<BaseNode>(nodeType.Create());
    node->position = {at.x, at.y, kNewNodeSize, kNewNodeSize};
    node->OnNodeCreated();
    return node;
}

std::string BaseNode::DebugName() const {
    return Format("{0}{1} \"{2}\"", graph ? graph->DebugName() + ": " : "", GetCustomName(), GUID);
}

void BaseNode::AddMessage(const std::string& message, NodeMessageType type) {
    // Messages are told apart by text alone, so repeating a text with another `type` neither
    // stores nor raises anything.
    if (std::ranges::count(m_Messages, message) > 0) return;
    onMessageAdded.Raise(message, type);
    m_Messages.push_back(message);
}

// Taken by value because a caller may pass an element of `Messages()`, which the erase would
// destroy or overwrite. The signal is raised even if no such message is stored.
void BaseNode::RemoveMessage(std::string message) {
    onMessageRemoved.Raise(message);
    std::erase(m_Messages, message);
}

void BaseNode::RemoveMessageContains(std::string_view part) {
    const auto match =
        std::ranges::find_if(m_Messages, [part](const auto& text) { return text.find(part) != text.npos; });
    if (match == m_Messages.end()) return;
    // Only the first match goes. Its text is moved out before the erase so that the signal can
    // still carry it.
    const std::string message = std::move(*match);
    m_Messages.erase(match);
    onMessageRemoved.Raise(message);
}

void BaseNode::ClearMessages() {
    // Walks a copy, so a listener that adds or removes messages cannot invalidate the loop.
    for (const std::string& message : std::vector(m_Messages)) onMessageRemoved.Raise(message);
    m_Messages.clear();
}

void BaseNode::OnNodeCreated() {
    GUID = UniqueID::Generate();
}

void BaseNode::Initialize(StateMachineAsset& owner) {
    const auto self = Hold(*this);
    graph = owner;
    Enable();
    // `Enable` is virtual and may take the node out of its graph again; it then gets no ports.
    if (!graph) return;
    ClearPorts();
    InitializePorts();
}

void BaseNode::DisableInternal() {
    // The ports are gone by the time an override of `Disable` runs.
    ClearPorts();
    Disable();
}

Nodes BaseNode::GetInputNodes() const {
    return FarEnds(inputPorts, &SerializableEdge::outputNode);
}

Nodes BaseNode::GetOutputNodes() const {
    return FarEnds(outputPorts, &SerializableEdge::inputNode);
}

std::shared_ptr<BaseNode> BaseNode::FindInDependencies(const std::function<bool(const BaseNode&)>& condition) {
    Nodes pending{Hold(*this)};
    // The limit counts tests, not distinct nodes: a node that feeds this one along two paths is
    // tested twice.
    for (int tests = 0; tests < kMostDependencyTests && !pending.empty(); ++tests) {
        const std::shared_ptr<BaseNode> node = std::move(pending.back());
        pending.pop_back();
        if (condition(*node)) return node;
        std::ranges::copy(node->GetInputNodes(), std::back_inserter(pending));
    }
    return nullptr;
}

int BaseNode::NodeId(Ref<SceneObject> object) const {
    // Hand-written GUIDs such as "entry" repeat from graph to graph, and a sub-machine shares its parent's context.
    constexpr std::uint32_t kGoldenRatio = 0x9e3779b9;
    const std::uint32_t salt = static_cast<std::uint32_t>(graph.InstanceId()) * kGoldenRatio;
    const std::uint32_t hash = static_cast<std::uint32_t>(HashText(GUID)) ^ salt;
    // Unsigned arithmetic lets the sum wrap. For one node, the object's id only shifts a fixed
    // hash, so objects with ids 5 and 6 get adjacent, different results.
    return static_cast<int>(static_cast<std::uint32_t>(object.InstanceId()) + hash);
}

bool BaseNode::IsDisabledIn(Ref<SceneObject> object) const {
    return !IsContextDisabled.empty() && std::ranges::count(IsContextDisabled, NodeId(object)) > 0;
}

bool BaseNode::CanExecute(Ref<SceneObject> object) const {
    if (!enabledForExecution) return false;
    // Without an object only the node-wide switch counts; there is no context or runner to ask.
    if (!object) return true;
    if (IsDisabledIn(object) || !object->IsActiveInHierarchy()) return false;
    const Ref<StateMachineRunner> runner = StateMachineRunner::On(object);
    return runner && runner->IsEnabled();
}

void BaseNode::OnProcess(Ref<SceneObject> object, const Args* customArgs) {
    const auto self = Hold(*this);
    // Lives until the function returns, so runs started by listeners of `onProcessed` still fall
    // within this one's nesting.
    const ProcessNesting nesting(*this, NodeId(object));
    if (!nesting.IsAllowed()) return;
    Process(object, customArgs);
    InvokeOnProcessed();
}

}  // namespace statemachine
