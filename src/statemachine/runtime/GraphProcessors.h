#pragma once

#include "statemachine/model/StateMachineAsset.h"

namespace statemachine {

/// Runs one graph for one context.
class BaseGraphProcessor {
public:
    const Ref<StateMachineAsset> graph;
    const Ref<SceneObject> context;

    BaseGraphProcessor(Ref<StateMachineAsset> asset, Ref<SceneObject> object) : graph(asset), context(object) {}
    virtual ~BaseGraphProcessor() = default;

    virtual void UpdateComputeOrder() = 0;
    virtual void Run() = 0;

    void RunNode(const std::string& id, Ref<SceneObject> object) const { graph->RunNode(id, object); }
    void StopNode(const std::string& id, Ref<SceneObject> object) const { graph->StopNode(id, object); }
    void DisableNode(const std::string& id, Ref<SceneObject> object) const { graph->DisableNode(id, object); }
    void EnableNode(const std::string& id, Ref<SceneObject> object) const { graph->EnableNode(id, object); }
    bool IsNodeEnabled(const std::string& id, Ref<SceneObject> object) const {
        return graph->IsNodeEnabled(id, object);
    }
    bool IsNodeRunning(const std::string& id, Ref<SceneObject> object) const {
        return graph->IsNodeRunning(id, object);
    }
};

/// Enters a graph at its entry and trigger nodes. From there control follows the edges, so no order is needed.
class StateMachineGraphProcessor final : public BaseGraphProcessor {
public:
    using BaseGraphProcessor::BaseGraphProcessor;

    void UpdateComputeOrder() override {}
    void Run() override;
};

/// Lists the nodes in their compute order, each with those that it depends on.
class JobGraphProcessor final : public BaseGraphProcessor {
public:
    struct GraphScheduleList {
        std::shared_ptr<BaseNode> node;
        Nodes dependencies;
    };

    std::vector<GraphScheduleList> scheduleList;

    JobGraphProcessor(Ref<StateMachineAsset> asset, Ref<SceneObject> object);

    void UpdateComputeOrder() override;
    /// No node makes a job, so there is nothing to start.
    void Run() override {}
};

}  // namespace statemachine
