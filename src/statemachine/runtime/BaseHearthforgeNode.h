#pragma once

#include "platform/scripting/Args.h"
#include "statemachine/model/BaseNode.h"

namespace statemachine {

/// A node that does something for a context, and then hands control to the nodes on its outputs.
/// It keeps nothing of a run but the context's `NodeId`; the rest lives in the `CacheUtils` and on the context object.
class BaseHearthforgeNode : public BaseNode {
public:
    using Family = BaseHearthforgeNode;

    Signal<Ref<SceneObject>> eventStartRunning;
    Signal<Ref<SceneObject>, bool> eventStopRunning;  // with the result of the run
    Signal<> onExecutionDisabled;
    Signal<> onExecutionEnabled;

    static void Describe(TypeBuilder<BaseHearthforgeNode>& type) { type.Base<BaseNode>(); }

    bool hideControls() const override { return true; }
    bool needsInspector() const override { return true; }
    bool isRenamable() const override { return true; }

    Ref<SceneObject> Context() const { return context; }
    /// Without a context, the question is about the latest one.
    bool IsRunning(Ref<SceneObject> object) const;
    void Stop(Ref<SceneObject> object) { StopRunning(object); }
    /// Without a context, these switch the node for every object. Neither starts nor stops it.
    void Disable(Ref<SceneObject> object);
    void Enable(Ref<SceneObject> object);

    /// The nodes on all outputs that control can enter in that context, one for each edge.
    Nodes GetChildNodes(Ref<SceneObject> object) const;

protected:
    using BaseNode::Disable;
    using BaseNode::Enable;

    BaseHearthforgeNode() = default;

    virtual void StopRunning(Ref<SceneObject> /*object*/) {}

    /// False while the engine is being taken down.
    static bool IsPlaying();
    static Args GetArgs(Ref<SceneObject> fallbackTarget) { return Args(fallbackTarget); }
    static Args ArgsFor(Ref<SceneObject> object, const Args* customArgs) {
        return customArgs ? *customArgs : GetArgs(object);
    }
    /// The context that finished work belongs to, be it destroyed by now.
    static Ref<SceneObject> ContextOf(const Args& args) { return args.Self || !args.Target ? args.Self : args.Target; }
    /// Whether the node is of a kind that other nodes hand control to.
    static bool TakesControl(const BaseNode& node);

    /// Notes the context, and tells whether the node may run in it.
    bool Enter(Ref<SceneObject> object);
    bool HasStartedIn(Ref<SceneObject> object) const;
    void OnStartRunning(Ref<SceneObject> object);
    void OnStopRunning(Ref<SceneObject> object, bool result);
    /// Counts as running while `work` is done, which gives the result. A failure stops the node too, and travels on.
    template <class Work>
    void RunAtOnce(Ref<SceneObject> object, Work work) {
        OnStartRunning(object);
        bool result = false;
        try {
            result = work();
        } catch (...) {
            OnStopRunning(object, false);
            throw;
        }
        OnStopRunning(object, result);
    }
    /// The callback that does the same for work that fails later.
    std::function<void()> StopOnFailure(Ref<SceneObject> object);
    void RunChildNodes(const Args& args) const;
};

/// A node kind that editing tools can make from a dropped object.
template <class T>
class ICreateNodeFrom {
public:
    /// Tells whether the node accepts the object.
    virtual bool InitializeNodeFromObject(Ref<T> value) = 0;

protected:
    ~ICreateNodeFrom() = default;
};

}  // namespace statemachine
