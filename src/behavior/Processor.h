#pragma once

#include "behavior/RuntimeData.h"

namespace behavior {

/// What happens once the graph has finished: it starts again, or stays finished.
enum class UpdateLoop { Forever, Never };
enum class UpdateTime { EveryFrame, Interval, Manual };

/// Runs one graph for its object. Disabling it only stops the iterations: lists that are running go on.
class Processor final : public SceneComponent {
public:
    Signal<> EventBeforeIteration;
    Signal<> EventAfterIteration;
    Signal<> EventStart;
    Signal<> EventFinish;

    static void Describe(TypeBuilder<Processor>& type);

    /// Ahead of perception.
    int ExecutionOrder() const override { return 49; }

    /// One iteration. A list that the graph is just starting or stopping cannot ask for one.
    void Run();
    /// One iteration of a processor that runs on request only.
    void Tick();
    /// Aborts the graph and forgets its progress; parameters keep their values.
    void Restart();

    /// What the graph returned last.
    Status GetStatus() const { return m_GraphStatus; }
    RuntimeData& GetRuntimeData() { return m_RuntimeData; }
    const RuntimeData& GetRuntimeData() const { return m_RuntimeData; }
    /// The context of all the graph's scripts.
    const Args& GetArgs() const { return m_Args; }
    void SetArgs(Args args) { m_Args = std::move(args); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { AbortGraph(); }

    bool IsDue() const;
    Status RunGraph();
    void AbortGraph();

    Ref<Graph> m_Graph;
    UpdateLoop m_Loop = UpdateLoop::Forever;
    UpdateTime m_Update = UpdateTime::EveryFrame;
    NumberGetterField m_Interval = 0.5;  // s of unscaled time
    RuntimeData m_RuntimeData;

    float m_LastUpdateTime = -9999;  // long enough ago for the first frame to be due
    Status m_GraphStatus = Status::Ready;
    bool m_IsInsideGraph = false;
    Args m_Args;
};

}  // namespace behavior
