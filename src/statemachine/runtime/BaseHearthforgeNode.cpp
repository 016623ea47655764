/*
 * Tracks in which contexts a node runs or is switched off, and passes control on to its children.
 * A run goes through `Enter`, `OnStartRunning` and `OnStopRunning`, with `RunChildNodes` called by
 * the kinds that hand control on. Contexts are held in both lists by `NodeId`, so a run leaves
 * nothing here that depends on the object staying alive.
 */
#include "statemachine/runtime/BaseHearthforgeNode.h"

#include <algorithm>

#include "platform/scene/Application.h"
#include "statemachine/runtime/RunnableNodes.h"

namespace statemachine {

bool BaseHearthforgeNode::IsRunning(Ref<SceneObject> object) const {
    // Being disabled wins: an object whose run has not ended yet still gets false here once the
    // node is disabled for it.
    if (object) return !IsDisabledIn(object) && HasStartedIn(object);
    return enabledForExecution && context && HasStartedIn(context);
}

void BaseHearthforgeNode::Disable(Ref<SceneObject> object) {
    if (!object) {
        enabledForExecution = false;
    } else if (!IsDisabledIn(object)) {
        IsContextDisabled.push_back(NodeId(object));
    }
    // Raised on every call, even when the node was already disabled.
    onExecutionDisabled.Raise();
}

void BaseHearthforgeNode::Enable(Ref<SceneObject> object) {
    if (object) {
        std::erase(IsContextDisabled, NodeId(object));
    } else {
        enabledForExecution = true;
    }
    onExecutionEnabled.Raise();
}

Nodes BaseHearthforgeNode::GetChildNodes(Ref<SceneObject> object) const {
    Nodes children = GetOutputNodes();
    std::erase_if(children, [&](const auto& child) { return !TakesControl(*child) || !child->CanExecute(object); });
    return children;
}

bool BaseHearthforgeNode::IsPlaying() {
    return !Application::IsShuttingDown();
}

bool BaseHearthforgeNode::TakesControl(const BaseNode& node) {
    return dynamic_cast<const ActionsNode*>(&node) || dynamic_cast<const ConditionsNode*>(&node) ||
           dynamic_cast<const BranchNode*>(&node) || dynamic_cast<const StateMachineNode*>(&node);
}

bool BaseHearthforgeNode::Enter(Ref<SceneObject> object) {
    // Noted before the checks, so a refused run still changes what `Context` returns, and a null
    // object clears it.
    context = object;
    return object && IsPlaying() && CanExecute(object);
}

bool BaseHearthforgeNode::HasStartedIn(Ref<SceneObject> object) const {
    return std::ranges::find(IsContextRunning, NodeId(object)) != IsContextRunning.end();
}

void BaseHearthforgeNode::OnStartRunning(Ref<SceneObject> object) {
    if (!IsPlaying()) return;
    IsContextRunning.push_back(NodeId(object));
    eventStartRunning.Raise(object);
}

void BaseHearthforgeNode::OnStopRunning(Ref<SceneObject> object, bool result) {
    if (!IsPlaying()) return;
    const auto start = std::ranges::find(IsContextRunning, NodeId(object));
    // Removes one entry only. A node that started twice in a context and stopped once still counts
    // as running there.
    if (start != IsContextRunning.end()) IsContextRunning.erase(start);
    eventStopRunning.Raise(object, result);
}

std::function<void()> BaseHearthforgeNode::StopOnFailure(Ref<SceneObject> object) {
    return [self = Ref(this), object] {
        if (self) self->OnStopRunning(object, false);
    };
}

void BaseHearthforgeNode::RunChildNodes(const Args& args) const {
    if (!IsPlaying()) return;
    // The list is complete before the first child runs, so a child that changes the edges does not
    // disturb the loop.
    for (const auto& child : GetChildNodes(args.Self)) child->OnProcess(args.Self);
}

}  // namespace statemachine
