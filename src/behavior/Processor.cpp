/*
 * Runs a graph one iteration at a time and keeps its status between them. `OnFrame` calls `Run`
 * when the update mode makes it due, and `Tick` does so in manual mode. While the graph runs or
 * aborts, `m_IsInsideGraph` is up, and a `Run` called from within returns at once.
 */
#include "behavior/Processor.h"

#include "behavior/graph/Graph.h"

namespace behavior {
namespace {

/// Holds a flag up, also against a script that throws.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : m_Flag(flag), m_Before(std::exchange(flag, true)) {}
    RaisedFlag(const RaisedFlag&) = delete;
    // Puts back the earlier value, not false: a `Restart` from inside a running graph must leave
    // the flag up for the rest of that run.
    ~RaisedFlag() { m_Flag = m_Before; }

private:
    bool& m_Flag;
    bool m_Before;
};

}  // namespace

void Processor::Describe(TypeBuilder<Processor>& type) {
    type.Category("Behavior/Processor")
        .Field("m_Graph", &Processor::m_Graph)
        .Field("m_Loop", &Processor::m_Loop)
        .Field("m_Update", &Processor::m_Update)
        .Field("m_Interval", &Processor::m_Interval)
        .Field("m_RuntimeData", &Processor::m_RuntimeData)
        .Operation("Run", &Processor::Run)
        .Operation("Tick", &Processor::Tick)
        .Operation("Restart", &Processor::Restart)
        .Value("Status", &Processor::GetStatus);
}

void Processor::OnCreate() {
    m_Args = Args(Owner());
    m_RuntimeData.OnStartup(m_Graph.Get());
}

void Processor::OnFrame() {
    if (IsDue()) Run();
}

// Manual mode is never due. An interval of 2 s after an update at 10 s makes the next one due from
// 12 s of real time.
bool Processor::IsDue() const {
    if (m_Update != UpdateTime::Interval) return m_Update == UpdateTime::EveryFrame;
    return Time::Real() >= m_LastUpdateTime + static_cast<float>(m_Interval.Get(m_Args));
}

void Processor::Run() {
    if (m_IsInsideGraph) return;
    EventBeforeIteration.Raise();
    // Stamped before the graph is looked at, so a processor without one waits out its interval
    // too.
    m_LastUpdateTime = Time::Real();
    if (!m_Graph) return;

    if (IsFinished(m_GraphStatus)) {
        if (m_Loop == UpdateLoop::Never) return;
        Restart();
    }
    // Raised for a fresh run only, not for one that goes on. A graph that ends in its first
    // iteration raises start and finish in the same call.
    if (m_GraphStatus != Status::Running) EventStart.Raise();
    m_GraphStatus = RunGraph();
    EventAfterIteration.Raise();
    if (m_GraphStatus != Status::Running) EventFinish.Raise();
}

void Processor::Tick() {
    if (m_Update == UpdateTime::Manual) Run();
}

void Processor::Restart() {
    // Aborts while the runtime data still holds the state of the run, and clears that afterwards.
    AbortGraph();
    m_RuntimeData.Restart();
    m_GraphStatus = Status::Ready;
}

Status Processor::RunGraph() {
    const RaisedFlag inside(m_IsInsideGraph);
    return m_Graph->Run(*this);
}

void Processor::AbortGraph() {
    const RaisedFlag inside(m_IsInsideGraph);
    if (m_Graph) m_Graph->Abort(*this);
}

}  // namespace behavior
