/*
 * Runs small graphs over simulated time and checks the order in which nodes start, wait, stop and
 * pass control on. Most tests add nodes by GUID, wire them, give the graph to an Actor and then
 * let time pass, which fires the entry node, or call RunNode themselves. Steps and followed nodes
 * write to one shared trail; TakeTrail empties it, so an expectation covers what has happened
 * since the previous one. Failures are looked for in the log.
 */
#include "platform/scene/ObjectTemplate.h"
#include "statemachine/RunTest.h"
#include "statemachine/runtime/CacheUtils.h"
#include "statemachine/runtime/NodeRunners.h"
#include "statemachine/runtime/StateMachineTrigger.h"

namespace statemachine {
namespace {

// Makes a conditions node fail, so that control leaves by its "failure" output.
constexpr std::string_view kNever = R"({"conditions": ["ConditionAlwaysFalse"]})";
// Has no conditions, so the branch is taken; the one second wait leaves time to stop or destroy
// things while it is busy.
constexpr std::string_view kSlowBranch =
    R"({"branch": {"m_Instructions": [{"type": "Step", "Mark": "then", "Wait": 1}]}})";

using RuntimeTest = RunTest;

TEST_F(RuntimeTest, ControlFollowsTheEdgesInOrderAndWaitsForLists) {
    Stepping<StartNode>("entry", 1);
    Follow(*Named<ConditionsNode>("check", kNever));
    for (const char* name : {"yes", "no", "after", "beyond the relay"}) Stepping(name);
    Wire("entry", "check");
    Wire("entry", "after");
    Wire("check", "yes", "success");
    Wire("check", "no", "failure");
    const auto relay = Add<RelayNode>();
    Link(m_Graph->nodes[0], relay);
    // Nodes are indexed in the order they were added, so 5 is "beyond the relay". Its mark is
    // missing from both trails below: control does not pass through a relay.
    Link(relay, m_Graph->nodes[5]);

    const Ref<SceneObject> actor = Actor();
    RunSeconds(0.5);
    // At 0.5 s the entry step is still inside its one second wait, so nothing after it has begun.
    EXPECT_THAT(TakeTrail(), ElementsAre("entry"));
    EXPECT_TRUE(m_Graph->IsNodeRunning("entry", actor));
    RunSeconds(1);
    // "no" stands before "stop False": a conditions node runs what follows it before it reports
    // its stop. Only then does the entry's next edge lead to "after".
    EXPECT_THAT(TakeTrail(), ElementsAre("entry done", "start", "no", "stop False", "after"));
    EXPECT_FALSE(m_Graph->IsNodeRunning("entry", actor));
}

TEST_F(RuntimeTest, EachContextHasARunOfItsOwn) {
    Stepping("work", 1);
    const Ref<SceneObject> first = Actor(), second = Actor();
    m_Graph->RunNode("work", first);
    // The node is already running for first, so this call adds no mark. The two "work" entries
    // below belong to first and second.
    m_Graph->RunNode("work", first);
    EXPECT_FALSE(m_Graph->IsNodeRunning("work", second));
    m_Graph->RunNode("work", second);
    m_Graph->StopNode("work", first);
    EXPECT_TRUE(m_Graph->IsNodeRunning("work", second));
    EXPECT_TRUE(m_Graph->IsNodeRunning("work", {})) << "the latest context";
    RunSeconds(2);
    // The run of first was stopped during its wait, which leaves one "work done", that of second.
    EXPECT_THAT(TakeTrail(), ElementsAre("work", "work", "work done"));
}

TEST_F(RuntimeTest, WhoMayExecute) {
    const auto node = Stepping("work");
    const Ref<SceneObject> barred = Actor(), inactive = Actor(), idle = Actor(), free = Actor();
    m_Graph->DisableNode("work", barred);
    inactive->SetActive(false);
    StateMachineRunner::On(idle)->SetEnabled(false);
    for (const Ref<SceneObject> context :
         {barred, inactive, idle, SceneObject::Create("No runner"), Ref<SceneObject>()}) {
        m_Graph->RunNode("work", context);
        // !context holds for the empty reference alone: CanExecute accepts it, yet RunNode with it
        // leaves no mark on the trail.
        EXPECT_EQ(node->CanExecute(context), !context);
    }
    EXPECT_THAT(TakeTrail(), IsEmpty());
    EXPECT_FALSE(m_Graph->IsNodeEnabled("work", barred));
    EXPECT_TRUE(m_Graph->IsNodeEnabled("work", free));

    m_Graph->EnableNode("work", barred);
    EXPECT_TRUE(node->CanExecute(barred));
    // An empty context disables the node as a whole, so it is now off for free too, which was
    // never disabled by itself.
    m_Graph->DisableNode("work", {});
    EXPECT_FALSE(m_Graph->IsNodeEnabled("work", free));

    // An unknown GUID counts as disabled and is logged; nothing is thrown.
    EXPECT_FALSE(m_Graph->IsNodeEnabled("wrok", free));
    EXPECT_TRUE(TakeLog("Couldn't find node with id: wrok in graph: "));
}

TEST_F(RuntimeTest, AStoppedActionsNodeReportsTwiceAndStillRunsItsChildren) {
    Follow(*Stepping("work", 5));
    Stepping("next");
    Wire("work", "next");
    const Ref<SceneObject> actor = Actor();
    m_Graph->RunNode("work", actor);
    // The stop is reported within this call, while the cancelled list has yet to end. When it
    // does, in the frames below, it reports a second time and control goes on to "next". The wait
    // was cut short, so there is no "work done".
    m_Graph->StopNode("work", actor);
    EXPECT_THAT(TakeTrail(), ElementsAre("start", "work", "stop True"));
    RunFrames(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("stop True", "next"));
}

TEST_F(RuntimeTest, ABranchGoesOnOnlyWhenItsConditionsFailAndCannotBeCancelled) {
    Named<BranchNode>("first", R"({"branch": {"m_Conditions": ["ConditionAlwaysFalse"]}})");
    Follow(*Named<BranchNode>("second", kSlowBranch));
    Stepping("else");
    Wire("first", "second");
    Wire("second", "else");
    const Ref<SceneObject> actor = Actor();
    m_Graph->RunNode("first", actor);
    // Reaches "second" again while its step is waiting. The trail has one "start" and one "then",
    // so the running branch is not begun anew.
    m_Graph->RunNode("first", actor);
    m_Graph->StopNode("second", actor);
    RunSeconds(2);
    // The first "stop True" comes from StopNode, but "then done" shows that the step waited to its
    // end. "else" is absent because the branch was taken.
    EXPECT_THAT(TakeTrail(), ElementsAre("start", "then", "stop True", "then done", "stop True"));
}

TEST_F(RuntimeTest, ALoopRestartsAListThatHasEnded) {
    Stepping("lap", 1);
    Named<ConditionsNode>("again");
    Wire("lap", "again");
    Wire("again", "lap", "success");
    m_Graph->RunNode("lap", Actor());
    RunSeconds(2.5);
    // Laps begin at about 0, 1 and 2 s. At 2.5 s the third is still waiting, so it has no "lap
    // done" yet.
    EXPECT_THAT(TakeTrail(), ElementsAre("lap", "lap done", "lap", "lap done", "lap"));
}

TEST_F(RuntimeTest, ARingOfConditionsEndsWhereItBegan) {
    Follow(*Named<ConditionsNode>("a"));
    Named<ConditionsNode>("b");
    Wire("a", "b", "success");
    Wire("b", "a", "success");
    m_Graph->RunNode("a", Actor());
    // No frame has been run: the ring is walked inside RunNode. Both lists are empty and pass, and
    // coming back to "a" while it is running does not start it again.
    EXPECT_THAT(TakeTrail(), ElementsAre("start", "stop True"));
}

TEST_F(RuntimeTest, AForkedRingThatNeverWaitsIsCutAndItsSiblingsRun) {
    Named<StartNode>("entry");
    for (const char* name : {"hub", "left", "right"}) Named<ActionsNode>(name);
    Stepping("sibling");
    Wire("entry", "hub");
    Wire("entry", "sibling");
    // Both sides lead back to the hub, so every round would double the paths (1, 2, 4 and so on),
    // and these empty lists have no wait to pause them.
    for (const char* side : {"left", "right"}) {
        Wire("hub", side);
        Wire(side, "hub");
    }
    const Ref<SceneObject> actor = Actor();
    RunFrames();
    EXPECT_TRUE(TakeLog("without waiting"));
    EXPECT_THAT(TakeTrail(), ElementsAre("sibling"));

    // This time the cut is logged within the call, before another frame is run.
    m_Graph->RunNode("hub", actor);
    EXPECT_TRUE(TakeLog("without waiting")) << "the ring is open to the next run";
}

TEST_F(RuntimeTest, ASubMachineSharesTheEntryRunnerButNoNodeOfTheSameName) {
    Provide("sub", R"({
        "nodes": [{"type": "StartNode", "GUID": "entry", "instructions": [{"type": "Step", "Mark": "sub", "Wait": 1}]},
                  {"type": "ActionsNode", "GUID": "work", "instructions": [{"type": "Step", "Mark": "sub work"}]}],
        "edges": [{"outputNodeGUID": "entry", "outputFieldName": "output",
                   "inputNodeGUID": "work", "inputFieldName": "input"}]})");
    Stepping<StartNode>("entry", 1);
    Stepping("work");
    const auto machine = Named<StateMachineNode>("machine", R"({"stateMachine": "sub"})");
    Wire("entry", "work");
    Wire("entry", "machine");
    const Ref<SceneObject> actor = Actor();
    RunFrames();
    // The outer entry is still in its wait and the inner entry shares its runner, so this call
    // leaves no mark. "sub" appears once, after "entry done", when the edge from the entry reaches
    // the machine. The two nodes called "work" do not share, and both leave their marks.
    m_Graph->RunNode("machine", actor);
    RunSeconds(3);
    EXPECT_THAT(TakeTrail(), ElementsAre("entry", "entry done", "work", "sub", "sub done", "sub work"));

    StateMachineAsset::Active() = m_Graph;
    // The graph that is active is refused, while the one loaded from "sub" is accepted and gives
    // the node its name.
    EXPECT_FALSE(machine->InitializeNodeFromObject(m_Graph));
    EXPECT_TRUE(machine->InitializeNodeFromObject(machine->stateMachine));
    EXPECT_EQ(machine->GetCustomName(), "sub");
}

TEST_F(RuntimeTest, AFailureIsReportedEndsThePathAndLeavesTheNodeReady) {
    Stepping("list", 0.1, true);
    Named<BranchNode>("branch", R"({"branch": {"m_Conditions": ["Broken"]}})");
    Named<ConditionsNode>("outer");
    Named<ConditionsNode>("inner", R"({"conditions": ["Broken"]})");
    Stepping("child");
    Wire("list", "child");
    Wire("branch", "child");
    Wire("outer", "inner", "success");
    Wire("outer", "child", "success");

    const Ref<SceneObject> actor = Actor();
    // The second round expects the same as the first, which would fail if a failed node still
    // counted as running for this actor.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_Graph->RunNode("list", actor);
        m_Graph->RunNode("branch", actor);
        // Conditions are checked inside the call, so the throw from "inner" comes out through
        // "outer", whose second edge, to "child", is then not followed. The failures of "list" and
        // "branch" do not leave their RunNode calls.
        EXPECT_THROW(m_Graph->RunNode("outer", actor), std::runtime_error);
        RunSeconds(0.5);
        EXPECT_TRUE(TakeLog("list failed"));
        EXPECT_TRUE(TakeLog("the condition broke"));
        EXPECT_THAT(TakeTrail(), ElementsAre("list"));
        for (const auto& node : m_Graph->nodes) EXPECT_THAT(node->IsContextRunning, IsEmpty()) << node->GUID;
    }
}

TEST_F(RuntimeTest, WorkMayOutliveItsObjectOrItsNode) {
    const auto list = Stepping("list", 1);
    const auto branch = Named<BranchNode>("branch", kSlowBranch);
    Stepping("removed", 1);
    Stepping("child");
    Wire("list", "child");
    const Ref<SceneObject> doomed = Actor();
    m_Graph->RunNode("list", doomed);
    m_Graph->RunNode("branch", doomed);
    m_Graph->RunNode("removed", Actor());
    // Ends both waits of this object without a "done" mark, even that of the branch, which
    // StopNode could not cut short. "child" is not reached either.
    Destroy(doomed);
    // Taking the node out of the graph does not stop its work: "removed done" still arrives.
    m_Graph->RemoveNode(*m_Graph->FindNode("removed"));
    RunSeconds(2);
    EXPECT_THAT(TakeTrail(), ElementsAre("list", "then", "removed", "removed done"));
    // list and branch are still held here, so it can be seen that they let go of the destroyed
    // context.
    EXPECT_THAT(list->IsContextRunning, IsEmpty());
    EXPECT_THAT(branch->IsContextRunning, IsEmpty());
}

TEST_F(RuntimeTest, ATriggerThatIsSetUpAgainStillFiresOnce) {
    Follow(*Named<TriggerNode>("tick", R"({"triggerEvent": "EventOnFrame"})"));
    Named<TriggerNode>("begin");
    Stepping("ticked");
    Stepping("begun");
    Wire("tick", "ticked");
    Wire("begin", "begun");
    const Ref<SceneObject> actor = Actor();
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("begun", "start", "ticked", "stop True"));

    actor->SetActive(false);
    // Every call sets the trigger up again. If earlier subscriptions were kept, the frame below
    // would bring several "ticked" marks; it brings one, even though the actor is inactive.
    for (int i = 0; i < 3; ++i) m_Graph->RunNode("tick", actor);
    RunFrames();
    EXPECT_THAT(TakeTrail(), ElementsAre("start", "ticked", "stop True"));

    m_Graph->DisableNode("tick", actor);
    RunFrames();
    // A disabled trigger neither starts nor runs its child, but its stop is still reported.
    EXPECT_THAT(TakeTrail(), ElementsAre("stop True"));
}

TEST_F(RuntimeTest, RunnersAndCopiesAreMadeOnceAndGoWithTheScene) {
    Provide("scenes/empty", R"({"objects": []})");
    // Puts the actor into a scene that the second load below can clear away.
    Scene::Load("empty");
    const auto work = Stepping("work");
    Named<ConditionsNode>("check");
    Wire("work", "check");
    const Ref<SceneObject> actor = Actor();
    m_Graph->RunNode("work", actor);
    const Ref<ActionsRunner> runner = actor->GetComponent<ActionsRunner>();
    const auto copy = runner->m_Instructions.Get(0);
    // The runner works on a copy of the node's instruction, not on the instruction that the graph
    // holds.
    EXPECT_NE(copy, work->instructions.Get(0));
    EXPECT_FALSE(runner->IsEnabled());

    m_Graph->RunNode("work", actor);
    EXPECT_EQ(runner->m_Instructions.Get(0), copy);
    // The two are the StateMachineRunner and the ActionsRunner added by the first run; the second
    // run added none. A copy of the actor comes without the added one, hence 1 below.
    EXPECT_EQ(actor->GetComponents<SceneComponent>().size(), 2u);
    EXPECT_EQ(Instantiate(actor)->GetComponents<SceneComponent>().size(), 1u);

    EXPECT_EQ(CacheUtils::RecordCount(), 2u);
    Scene::Load("empty");
    EXPECT_EQ(CacheUtils::RecordCount(), 1u) << "that of the conditions node stays";
}

TEST_F(RuntimeTest, AStateMachineTriggerRunsOneExecutionAtATimeAndSurvivesAFailure) {
    const auto trigger = Spawn(R"({"name": "Gate", "components": [{"type": "StateMachineTrigger",
        "m_Instructions": [{"type": "Step", "Mark": "gate", "Wait": 1, "Fails": true}]}]})")
                             ->GetComponent<StateMachineTrigger>();
    trigger->EventBeforeExecute.Subscribe([](const Args& args) { Service<Trail>().push_back(args.Target->Name()); });
    trigger->EventAfterExecute.Subscribe([] { Service<Trail>().push_back("after"); });
    trigger->Execute(SceneObject::Create("First"));
    // Comes while the run for First is waiting and is dropped, not queued: "Second" never reaches
    // the trail.
    trigger->Execute(SceneObject::Create("Second"));
    RunSeconds(2);
    // "after" is noted although the step throws once its wait is over, so listeners hear of the
    // end of a failed run too.
    EXPECT_THAT(TakeTrail(), ElementsAre("First", "gate", "after"));
    EXPECT_TRUE(TakeLog("gate failed"));
    EXPECT_FALSE(trigger->IsExecuting());
}

}  // namespace
}  // namespace statemachine
