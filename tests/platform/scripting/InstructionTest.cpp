/*
 * Runs lists of instructions and checks when they end, what they log and how they are stopped. A
 * list is read from JSON or built from Probes, Run returns a Task, and RunFrames or RunSeconds
 * then moves time on; until then a waiting run stays where it is. Heard joins what has been logged
 * so far, so its letters show the order of steps across runs. A cancelled run counts as done, not
 * as failed.
 */
#include "ScriptTest.h"
#include "platform/scripting/Branch.h"
#include "platform/scripting/Cancelling.h"

namespace platform {
namespace {

// Setting IsSet tells nobody, so a run finds out only by asking IsCancelled.
struct Flag : ICancellable {
    bool IsCancelled() const override { return IsSet; }
    bool IsSet = false;
};

/// Does what the test says, with access to the run.
struct Probe : Instruction {
    using Instruction::JumpTo, Instruction::Parent, Instruction::RunningIndex;

    explicit Probe(std::function<Task<>(const Args&)> act = {}) : Act(std::move(act)) {}
    Task<> Run(Args args) override { return Act(args); }

    std::function<Task<>(const Args&)> Act;
};

using InstructionTest = ScriptTest;

// Parameters are taken by value because the caller drops the returned task, and references to
// temporaries would dangle once the coroutine suspends. The target of wasRunning must outlive the
// wait; it stays empty until run has ended, which tells "not resumed yet" from "not running".
Task<> NoteWhenDone(Task<> run, Ref<Actions> actions, std::optional<bool>* wasRunning) {
    co_await run;
    *wasRunning = actions->IsRunning();
}

TEST_F(InstructionTest, AWaitFreeListFinishesInsideRunAndSkipsWhatIsSwitchedOff) {
    const auto actions = Add<Actions>(
        R"("m_Instructions": )" + List({Say("a"), R"({"type": "InstructionFail", "m_IsEnabled": false})", Say("b")}));
    EXPECT_TRUE(actions->Run().IsDone());
    EXPECT_EQ(Heard(), "ab");
    EXPECT_FALSE(actions->IsRunning());
}

TEST_F(InstructionTest, TheBusyFlagIsClearBeforeAnyoneHearsOfTheEnd) {
    const auto actions = Add<Actions>(R"("m_Instructions": )" + List({Pause(0.1)}));
    std::optional<bool> wasRunning;
    NoteWhenDone(actions->Run(), actions, &wasRunning);
    EXPECT_TRUE(actions->IsRunning());
    RunSeconds(0.1);
    EXPECT_EQ(wasRunning, false);
}

TEST_F(InstructionTest, OneListRunsTwiceAtOnceAndOutlivesItsOwner) {
    {
        // The first run speaks at 0, 1 and 2 seconds, the second at 1.5, 2.5 and 3.5, which
        // interleaves to a, b, a, c, b, c. The list is gone soon after 1.5, so both runs must hold
        // what they still need.
        const auto list = Read<InstructionList>(List({Say("a"), Pause(1), Say("b"), Pause(1), Say("c")}));
        list.Run({});
        RunSeconds(1.5);
        list.Run({});
    }
    RunSeconds(2);
    EXPECT_EQ(Heard(), "abacbc");
}

TEST_F(InstructionTest, AHundredThousandInstantStepsDoNotGrowTheStack) {
    int steps = 0;
    // Each step but the last jumps back to index 0, and each awaits a nested list that is already
    // done. If finishing a step started the next by a deeper call, 100,000 of them could overflow
    // the stack.
    const auto count = New<Probe>([&](const Args& args) {
        if (++steps < 100'000) Probe::JumpTo(args, 0);
        return InstructionList{New<Probe>([](const Args&) { return Task<>(); })}.Run(args);
    });
    EXPECT_TRUE(InstructionList{count}.Run({}).IsDone());
    EXPECT_EQ(steps, 100'000);
}

TEST_F(InstructionTest, CancellingEndsTheRunAndItsNestedListsNormallyButLater) {
    const std::string nested = R"({"type": "InstructionIf", "m_Then": )" + List({Pause(9), Say("inner")}) + "}";
    const auto token = std::make_shared<Flag>();
    const Task<> run = Read<InstructionList>(List({nested, Say("outer")})).Run({}, {.Cancellable = token});
    token->IsSet = true;
    EXPECT_FALSE(run.IsDone());
    RunFrames();
    EXPECT_TRUE(run.IsDone() && !run.HasFailed());
    EXPECT_EQ(Heard(), "");
}

TEST_F(InstructionTest, ALongWaitEndsInTheFrameAfterWhateverCancelsIt) {
    const auto list = Read<InstructionList>(List({Pause(9), Say("late")}));
    const auto expectEndBy = [&](const Task<>& run, const std::function<void()>& cancel) {
        RunFrames(3);
        cancel();
        EXPECT_FALSE(run.IsDone());
        RunFrames();
        EXPECT_TRUE(run.IsDone());
    };
    const auto token = std::make_shared<CancelToken>();
    expectEndBy(list.Run({}, {.Cancellable = token}), [&] { token->Cancel(); });
    // The run must not keep its owner alive: reset drops the last pointer held here, and that is
    // what ends the wait.
    auto owner = std::make_shared<Object>();
    expectEndBy(list.Run({}, {.Owner = owner}), [&] { owner.reset(); });
    const auto silent = std::make_shared<Flag>();
    expectEndBy(list.Run({}, {.Cancellable = silent}), [&] { silent->IsSet = true; });

    // Goes past the 9 seconds of the cancelled waits, to show that none of them resumes its list
    // later.
    RunSeconds(10);
    EXPECT_EQ(Heard(), "");
}

TEST_F(InstructionTest, AWaitThatBeginsInACancelledRunLastsOneFrame) {
    const auto token = std::make_shared<CancelToken>();
    Args inside;
    const InstructionList list{New<Probe>([&](const Args& args) {
        // The Args are copied out so that a wait can begin with them after the run is over and its
        // token cancelled.
        inside = args;
        return Task<>();
    })};
    list.Run({}, {.Cancellable = token});
    WaitFor({}, 9);
    token->Cancel();
    RunFrames(2);

    const Task<> wait = WaitFor(inside, 9);
    EXPECT_FALSE(wait.IsDone());
    RunFrames();
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(InstructionTest, ARunStartedAfterACancelIsNotAffectedByIt) {
    const auto actions = Add<Actions>(R"("m_Instructions": )" + List({Pause(0.5), Say("a")}));
    actions->Run();
    actions->Cancel();
    // A cancel that stuck to the component would silence this run too, and one that missed the
    // first run would give "aa".
    actions->Run();
    RunSeconds(1);
    EXPECT_EQ(Heard(), "a");
}

TEST_F(InstructionTest, AListEndsQuietlyWhenItsObjectDiesOrIsSwitchedOffMidWait) {
    const std::string list = List({Pause(1), Say("late")});
    const auto destroyed = Add<Actions>(R"("m_Instructions": )" + list);
    const auto deactivated = Add<Actions>(R"("m_Instructions": )" + list);
    // The third run belongs to no component and ends because its Self is destroyed. A run of
    // Actions follows the component's own object instead, so it goes on when a different Self
    // dies, as the next test shows.
    const Task<> runs[] = {destroyed->Run(), deactivated->Run(), Read<InstructionList>(list).Run(destroyed->Owner())};
    Destroy(destroyed->Owner());
    deactivated->Owner().SetActive(false);
    RunFrames(2);
    for (const Task<>& run : runs) EXPECT_TRUE(run.IsDone() && !run.HasFailed());
    EXPECT_EQ(Heard(), "");
}

TEST_F(InstructionTest, ActionsOutliveTheSelfThatTheyRunFor) {
    const auto actions =
        Add<Actions>(R"("m_Instructions": )" + List({R"("InstructionDestroy")", Pause(1), Say("after")}));
    actions->Invoke(SceneObject::Create("Victim"));
    RunSeconds(1);
    EXPECT_FALSE(Scene::Find("Victim"));
    EXPECT_EQ(Heard(), "after");
}

TEST_F(InstructionTest, AScheduledInstructionCannotMoveItsList) {
    std::string order;
    const auto jumper = New<Probe>([&](const Args& args) {
        order += "j";
        Probe::JumpTo(args, 99);
        return Task<>();
    });
    const auto scheduler = New<Probe>([&](const Args& args) {
        // Get(99) yields the last item, the jumper. Scheduled this way it writes its j but its
        // jump is ignored, so the index still reads 0 and then 1; if the jump worked, j1 would be
        // missing. The final j comes from the jumper's own turn.
        const Task<> task = Probe::Parent(args).Get(99)->Schedule(args);
        order += std::to_string(Probe::RunningIndex(args));
        return task;
    });
    InstructionList{scheduler, scheduler, jumper}.Run({});
    EXPECT_EQ(order, "j0j1j");
}

TEST_F(InstructionTest, ANamedRunReportsItsFailureOnceWhileItsTaskIsStillHeld) {
    const Task<> run = Read<InstructionList>(List({Pause(0), R"("InstructionFail")"})).Run({}, {.Name = "Update:7"});
    RunFrames();
    EXPECT_TRUE(run.HasFailed());
    EXPECT_TRUE(TakeLog("Update:7: out of order"));
}

TEST_F(InstructionTest, WaitsGoByTheirOwnClock) {
    Time::SetScale(0.5f);
    Read<InstructionList>(List({Pause(1), Say("game")})).Run({});
    Read<InstructionList>(List({R"({"type": "InstructionWait", "m_Time": "UnscaledTime"})", Say("real")})).Run({});
    // At half scale a game second takes two real ones. The unscaled wait of one second ends on
    // frame 60, the scaled one about 60 frames later.
    RunFrames(59);
    EXPECT_EQ(Heard(), "");
    RunFrames();
    EXPECT_EQ(Heard(), "real");
    RunSeconds(1);
    EXPECT_EQ(Heard(), "realgame");
}

TEST_F(InstructionTest, ConditionListsAndBranches) {
    const std::string no = R"("ConditionAlwaysFalse")";
    const std::string yes = R"({"type": "ConditionAlwaysFalse", "m_Not": true})";
    const std::string off = R"({"type": "ConditionAlwaysFalse", "m_IsEnabled": false})";
    // The two results are for "all" and "any". Switched-off conditions are left out rather than
    // counted as true, so {no, off} fails even for "any"; with nothing left to check, both are
    // true.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"[]", true, true},
        {List({off}), true, true},
        {List({yes, yes}), true, true},
        {List({yes, no}), false, true},
        {List({no, yes}), false, true},
        {List({no, off}), false, false},
    };
    for (const auto& [json, all, any] : cases) {
        EXPECT_EQ(Read<ConditionList>(json).Check({}, CheckMode::Or), any) << json;
        // Heard adds up from case to case, so the old entries must go first.
        LogEntries.clear();
        const auto branch =
            Read<Branch>(R"({"m_Conditions": )" + json + R"(, "m_Instructions": )" + List({Say("a")}) + "}");
        EXPECT_EQ(branch.Evaluate({}).Result(), all) << json;
        EXPECT_EQ(Heard(), all ? "a" : "") << json;
    }
}

TEST_F(InstructionTest, RestartLoopsUntilStopEndsTheList) {
    const auto counter = Add<LocalNameVariables>(R"("m_Variables": {"n": 0})");
    // Each pass adds 1 to n and logs it. At 1 and 2 the condition of InstructionStop fails and
    // InstructionRestart goes back to the top; at 3 the list ends. InstructionFail would expose a
    // restart that fell through.
    const Task<> run = Read<InstructionList>(R"([
        {"type": "InstructionAdd", "m_To": {"variable": "n"}},
        {"type": "InstructionLog", "m_Text": {"variable": "n"}},
        {"type": "InstructionStop",
         "m_Conditions": [{"type": "ConditionCompareNumber", "m_Value": {"variable": "n"}, "m_Is": {">=": 3}}]},
        "InstructionRestart", "InstructionFail"])")
                           .Run(counter->Owner());
    RunFrames(5);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(Heard(), "123");
}

TEST_F(InstructionTest, EveryNodeIsCopiedStoredAndShownThroughItsDescriptionAlone) {
    int nodes = 0;
    for (const TypeInfo* family : {&TypeOf<Instruction>(), &TypeOf<Condition>(), &TypeOf<Event>(), &TypeOf<Getter>()}) {
        for (const TypeInfo* type : TypeRegistry::Get().DerivedFrom(*family)) {
            if (type->IsAbstract()) continue;
            Json json = Json::Object({{"type", type->QualifiedName()}});
            // Nodes with a variable field and GetComponentValue get a value here; the others are
            // read from a type alone and rely on their defaults.
            if (type->FindField("variable")) json.Set("variable", "x");
            if (type->Name == "GetComponentValue") json.Set("m_Value", "Actions.IsRunning");
            const auto node = Read<std::shared_ptr<Object>>(json.Dump());
            const Json stored = WritePolymorphic(node.get());
            EXPECT_EQ(WritePolymorphic(Clone(*node).get()), stored) << type->Name;
            EXPECT_EQ(ToJson(Read<std::shared_ptr<Object>>(stored.Dump())), stored) << type->Name;
            if (const auto* item = dynamic_cast<PolymorphicItem*>(node.get())) {
                EXPECT_NE(item->Title(), "");
            }
            ++nodes;
        }
    }
    // Without this check the loops would also pass on an empty registry.
    EXPECT_GT(nodes, 40);
}

}  // namespace
}  // namespace platform
