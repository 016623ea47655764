/*
 * Drives a processor by explicit ticks or by whole frames and watches it from two sides.
 * RecordEvents turns its events into a string, and the task lists leave notes of their own, where
 * a trailing "!" marks a list that was cancelled. The tests cover repetition, timing, parameters
 * and their overrides, separate state on a shared asset, and what happens when a processor is
 * restarted, destroyed or called from inside its own iteration.
 */
#include "behavior/BehaviorTest.h"
#include "platform/scene/Assets.h"

namespace behavior {
namespace {

struct ProcessorTest : BehaviorTest {
    // One character stands for one event, so "(S)()F" reads as a first iteration that starts the
    // graph and a second that finishes it. The subscriptions belong to the processor that Brain
    // holds at that moment, so this has to be called again after Start or SpawnProcessor.
    void RecordEvents() {
        Brain->EventBeforeIteration.Subscribe([this] { Events += "("; });
        Brain->EventStart.Subscribe([this] { Events += "S"; });
        Brain->EventAfterIteration.Subscribe([this] { Events += ")"; });
        Brain->EventFinish.Subscribe([this] { Events += "F"; });
    }

    const std::string OneStep = Tree({Task("a")}, R"("entry": ["a"])");
    std::string Events;
};

TEST_F(ProcessorTest, ForeverStartsAgainAndNeverStaysFinished) {
    // With empty settings the processor begins again after finishing, so four ticks hold two
    // complete runs of two ticks.
    Start(OneStep, "");
    RecordEvents();
    Tick(4);
    EXPECT_EQ(std::exchange(Events, {}), "(S)()F(S)()F");

    Start(OneStep);
    RecordEvents();
    EXPECT_EQ(Tick(4), Status::Success);
    // With the default settings it runs once. Ticks three and four only announce themselves with
    // "(" and leave the status at Success.
    EXPECT_EQ(Events, "(S)()F((");
}

TEST_F(ProcessorTest, WithoutAGraphItOnlyAnnouncesIterations) {
    Brain = SpawnProcessor(R"("m_Graph": null, "m_RuntimeData": {"m_Overrides": [{"m_Name": "own", "m_Value": 2}]})");
    RecordEvents();
    Brain->Restart();
    EXPECT_EQ(Tick(2), Status::Ready);
    // One "(" for each tick and nothing from Restart. The override can be read although no graph
    // declares a parameter of that name.
    EXPECT_EQ(Events, "((");
    EXPECT_EQ(Brain->GetRuntimeData().GetParameter("own"), Value(2));
}

TEST_F(ProcessorTest, TheIntervalGoesByUnscaledTimeAndIgnoresTicks) {
    Start(EndlessTree("a"), R"("m_Update": "Interval")");
    RecordEvents();
    Time::SetScale(0.1f);
    // In Interval mode a manual tick must not iterate; only elapsed time does.
    Brain->Tick();
    EXPECT_EQ(Events, "");

    // Four frames of 0.125 make 0.5 seconds and bring one iteration, and the fifth frame brings
    // the next. Time scaled by 0.1 would have reached only 0.05 by then.
    RunFrames(4, 0.125);
    EXPECT_EQ(Events, "(S)");
    RunFrames(1, 0.125);
    EXPECT_EQ(Events, "(S)()");
}

TEST_F(ProcessorTest, TwoProcessorsOnOneAssetKeepTheirOwnState) {
    Start(Tree({Task("a")}, R"("entry": ["a"])", R"("m_Data": [{"m_Name": "mood", "m_Value": 1}])"));
    const Ref<Processor> first = Brain;
    Tick(2);
    first->GetRuntimeData().SetParameter("mood", 5);

    // The second processor runs the same asset. It sees a as Ready and mood as 1, so neither the
    // status nor the 5 written through the first one went into the shared graph.
    Brain = SpawnProcessor();
    EXPECT_EQ(StatusOf("a"), Status::Ready);
    EXPECT_EQ(Brain->GetRuntimeData().GetParameter("mood"), Value(1));
    EXPECT_EQ(Tick(), Status::Running);
    EXPECT_EQ(first->GetStatus(), Status::Success);
}

TEST_F(ProcessorTest, OverridesNeedTheRightNameAndKindAndSubgraphsHaveTheLastWord) {
    Provide("sub", Tree({}, "", R"("m_Data": [{"m_Name": "shared", "m_Value": "inner"}])"));
    const std::string sub = R"("m_Graph": "sub")";
    Start(Tree({Node("behavior-tree:subgraph", "s1", sub), Node("behavior-tree:subgraph", "s2", sub)}, "",
               R"("m_Data": [{"m_Name": "speed", "m_Value": 1}, {"m_Name": "brave", "m_Value": true},
                             {"m_Name": "shared", "m_Value": "outer"}])"),
          R"("m_RuntimeData": {"m_Overrides": [{"m_Name": "speed", "m_Value": 2}, {"m_Name": "speed", "m_Value": 3},
                                               {"m_Name": "brave", "m_Value": 0}, {"m_Name": "gone", "m_Value": 1}]})");
    RuntimeData& data = Brain->GetRuntimeData();

    EXPECT_EQ(data.Length(), 4);
    // Of two overrides with one name the later wins, hence 3. The override of brave is a number
    // for a bool and is ignored, and shared takes the value of the subgraph over that of the outer
    // graph.
    EXPECT_EQ(data.GetParameter("speed"), Value(3));
    EXPECT_EQ(data.GetParameter("brave"), Value(true));
    EXPECT_EQ(data.GetParameter("shared"), Value("inner"));

    data.EventChangeParameter.Subscribe([this] { Events += "P"; });
    data.SetParameter("gone", 7);
    data.SetParameter("speed", 7);
    Brain->Restart();
    // A single "P" comes from speed. Setting the undeclared name stores nothing and raises no
    // event, and Restart raises none either.
    EXPECT_EQ(Events, "P");
    EXPECT_TRUE(data.GetParameter("gone").IsNone());
    EXPECT_EQ(data.GetParameter("speed"), Value(7));
    // The first entry was written with 2 but shows 3, the value of its later duplicate. The 7 set
    // at run time does not reach the overrides.
    EXPECT_EQ(data.Overrides().m_List[0]->Title(), "speed: 3");
}

TEST_F(ProcessorTest, AListThatARestartAbortedStaysCancelled) {
    Start(EndlessTree("a"));
    Tick();
    const auto valueOfTask = [&] { return Assets::Load<Graph>("main")->GetFromNodeId("a")->GetValue<IValue>(*Brain); };
    const IValue* before = valueOfTask();

    Brain->Restart();
    EXPECT_EQ(StatusOf("a"), Status::Ready);
    // Restart resets the value object in place, so the aborted list and the new one share it. The
    // old list must still find itself cancelled: the notes hold two starts and one "a!", which
    // comes after the second start.
    EXPECT_EQ(valueOfTask(), before);
    Tick(3);
    EXPECT_EQ(Notes(), "a a a!");
}

TEST_F(ProcessorTest, DisablingCancelsNothingButDestroyingDoes) {
    Start(EndlessTree("a"), R"("m_Update": "EveryFrame")");
    RunFrames();
    // A disabled processor stops iterating but leaves its running list alone, so no "a!" appears
    // until it is destroyed.
    Brain->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(Notes(), "a");

    Destroy(Brain);
    RunFrames(2);
    EXPECT_EQ(Notes(), "a!");

    Brain = SpawnProcessor();
    Tick();
    // Destroying the owning object has to cancel the list just as destroying the component does.
    Destroy(Brain->Owner());
    RunFrames(2);
    EXPECT_EQ(Notes(), "a a!");
}

TEST_F(ProcessorTest, AListCannotIterateTheProcessorThatIsStartingIt) {
    // The list of the task calls the processor that is in the middle of starting it. That inner
    // call must do nothing, or the iteration would nest; a single "(S)" shows that it did not.
    const std::string update = R"([{"type": "InstructionProcessorUpdate", "m_Processor": "@self"}])";
    Start(Tree({Node("behavior-tree:task", "a", R"("m_Instructions": )" + update)}, R"("entry": ["a"])"));
    RecordEvents();
    EXPECT_EQ(Tick(), Status::Running);
    EXPECT_EQ(Events, "(S)");
}

TEST_F(ProcessorTest, AConditionThatThrowsDoesNotWedgeTheProcessor) {
    const std::string misread = R"("m_Conditions": [{"type": "ConditionProcessorIsRunning",
        "m_Processor": "@self", "m_Not": true}], "m_Score": {"m_Value": {"type": "GetDecimalParameter", "m_Name": "x"}})";
    Start(GraphOf("UtilityBoard", {Node("utility-board:root", "root"), Node("utility-board:task", "a", misread)}, "",
                  R"("m_Data": [{"m_Name": "x", "m_Value": "text"}])"),
          R"("m_Update": "EveryFrame")");
    // The score reads text as a number and throws. The message must come in both frames: had the
    // first throw left the processor marked as iterating, the second frame would be turned away
    // and log nothing.
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        EXPECT_TRUE(TakeLog("cannot be read as a double"));
    }
}

}  // namespace
}  // namespace behavior
