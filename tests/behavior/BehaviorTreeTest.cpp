/*
 * Runs small behavior trees tick by tick and checks statuses and the order in which tasks note
 * themselves. The helpers write the nodes, and the edge text says which children hang below which
 * node, in order. Flags raised or lowered between ticks make conditions hold or fail. A task whose
 * conditions hold is Running on the tick that starts it and has its result on a later one, so the
 * tick counts are part of what is tested.
 */
#include "behavior/BehaviorTest.h"
#include "platform/core/Random.h"

namespace behavior {
namespace {

using enum Status;

struct BehaviorTreeTest : BehaviorTest {
    // A rule without members of its own can be given as a bare type name; Parallel and Repeat need
    // an object to hold theirs.
    static std::string Composite(std::string_view id, std::string_view kind, std::string_view fields = "") {
        return Node("behavior-tree:composite", id,
                    Format(R"("m_Composite": "Composite{0}"{1}{2})", kind, fields.empty() ? "" : ", ", fields));
    }
    static std::string Parallel(std::string_view id, std::string_view rule) {
        return Node("behavior-tree:composite", id,
                    Format(R"("m_Composite": {{"type": "CompositeParallel", "m_SuccessWhen": "{0}"}})", rule));
    }
    static std::string Decorator(std::string_view id, std::string_view kind) {
        return Node("behavior-tree:decorator", id, Format(R"("m_Decorator": "Decorator{0}")", kind));
    }
    static std::string Repeat(std::string_view id, int times) {
        return Node("behavior-tree:decorator", id,
                    Format(R"("m_Decorator": {{"type": "DecoratorRepeat", "m_Times": {0}}})", times));
    }
    // No test raises "never", so this fails on the tick that reaches it and leaves no note.
    static std::string Failing(std::string_view id) { return Task(id, 0, When("never")); }

    void StartAfresh(std::string_view graph) {
        Restart();
        Start(graph);
    }
};

TEST_F(BehaviorTreeTest, LooseEndsSucceedAndMissingRulesFail) {
    // A node without children or a graph succeeds whatever its rule would say, even AlwaysFailure
    // or Fail. A node whose rule is null fails.
    const std::pair<std::string, Status> cases[] = {
        {Composite("n", "Selector"), Success},
        {Composite("n", "Sequence"), Success},
        {Parallel("n", "AlwaysFailure"), Success},
        {Decorator("n", "Fail"), Success},
        {Node("behavior-tree:subgraph", "n"), Success},
        {Node("behavior-tree:composite", "n", R"("m_Composite": null)"), Failure},
        {Node("behavior-tree:decorator", "n", R"("m_Decorator": null)"), Failure},
    };
    for (const auto& [node, result] : cases) {
        StartAfresh(Tree({node}, R"("entry": ["n"])"));
        EXPECT_EQ(Tick(), result) << node;
    }
}

TEST_F(BehaviorTreeTest, ASelectorMovesOnWhenAChildFailsAndNeverGoesBack) {
    Start(Tree(
        {Composite("any", "Selector"), Task("a", -1, When("a")), Task("b", -1, When("b")), Task("c", -1, When("c"))},
        R"("entry": ["any"], "any": ["a", "b", "c"])"));
    Raise("b");
    Raise("c");
    EXPECT_EQ(Tick(), Running);
    // The condition of a now holds, but the selector has already passed it and stays with b.
    Raise("a");
    Tick();
    EXPECT_EQ(Notes(), "b");

    Raise("b", false);
    Tick();
    // In one iteration b is cancelled and c starts. The cancelled b notes itself when it resumes
    // in the frame after, so c comes first.
    EXPECT_EQ(Notes(), "c b!");
    Raise("c", false);
    EXPECT_EQ(Tick(), Failure);
}

TEST_F(BehaviorTreeTest, ASequenceRunsOneChildAtATimeUpToTheFirstFailure) {
    Start(Tree({Composite("all", "Sequence"), Task("a", 2), Task("b"), Failing("c"), Task("d")},
               R"("entry": ["all"], "all": ["a", "b", "c", "d"])"));
    EXPECT_EQ(Tick(2), Running);
    EXPECT_EQ(Notes(), "a");
    // The third tick sees a finished and starts b. The fourth sees b finished and meets c, which
    // fails at once, so d is not reached.
    EXPECT_EQ(Tick(2), Failure);
    EXPECT_EQ(Notes(), "b");
    EXPECT_EQ(StatusOf("d"), Ready);
}

TEST_F(BehaviorTreeTest, AParallelCountsItsChildrensResults) {
    // The results with none, one and both of two children succeeding.
    const std::pair<const char*, const char*> rules[] = {
        {"AtLeastOneSuccess", "FSS"}, {"AtLeastOneFailure", "SSF"}, {"AllSuccess", "FFS"},    {"AllFailure", "SFF"},
        {"MoreSuccess", "FFS"},       {"MoreFailure", "SFF"},       {"AlwaysSuccess", "SSS"}, {"AlwaysFailure", "FFF"},
    };
    for (const auto& [rule, expected] : rules) {
        StartAfresh(Tree({Parallel("both", rule), Task("a", 0, When("a")), Task("b", 0, When("b"))},
                         R"("entry": ["both"], "both": ["a", "b"])"));
        std::string results;
        // Flags add up: "none" is one that no task asks for, then a succeeds, then both do. One
        // success and one failure are a tie, which counts as more of neither.
        for (const char* flag : {"none", "a", "b"}) {
            Raise(flag);
            Brain->Restart();
            // A child that succeeds needs a second tick to show it. S and F are the initials of
            // Success and Failure.
            results += EnumName(Tick(2))[0];
        }
        EXPECT_EQ(results, expected) << rule;
    }
}

TEST_F(BehaviorTreeTest, FinishedBranchesKeepTheirResultWhileAParallelWaits) {
    Start(Tree({Parallel("both", "AllSuccess"), Composite("any", "Selector"), Failing("x"), Repeat("twice", 2),
                Task("a"), Decorator("until", "WhileFail"), Task("b"), Task("slow", 7)},
               R"("entry": ["both"], "both": ["any", "twice", "until", "slow"],
                  "any": ["x"], "twice": ["a"], "until": ["b"])"));
    // The slow task waits 7 frames and so finishes on tick 8: four ticks let the other branches
    // end, three watch that their results stay, and the eighth brings the failure of "any" to the
    // parallel.
    Tick(4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tick(), Running);
        EXPECT_EQ(StatusOf("any"), Failure);
        EXPECT_EQ(StatusOf("twice"), Success);
        EXPECT_EQ(StatusOf("until"), Success);
    }
    EXPECT_EQ(Tick(), Failure);
}

TEST_F(BehaviorTreeTest, OnlyARandomCompositeFollowsTheOrderThatItDraws) {
    for (const auto& [kind, order] : {std::pair("RandomSequence", "b c a"), {"Sequence", "a b c"}}) {
        StartAfresh(Tree({Composite("all", kind), Task("a"), Task("b"), Task("c")},
                         R"("entry": ["all"], "all": ["a", "b", "c"])"));
        // The expected order is what swapping the last and then the middle child with the first
        // gives: a b c, c b a, b c a.
        Random::Script({0, 0, 0.25f});
        Tick(4);
        EXPECT_EQ(Notes(), order);
        // The plain sequence is expected to use up two draws as well; it merely ignores the order.
        // The third value must still be waiting in both cases.
        EXPECT_EQ(Random::Value(), 0.25f) << "two draws for three children";
    }
}

TEST_F(BehaviorTreeTest, ARandomCompositeThatMissedItsDrawRunsInPlainOrder) {
    Start(Tree({Parallel("both", "AllSuccess"), Composite("any", "RandomSelector", When("go")), Task("a", -1),
                Task("b", -1), Task("wait", -1)},
               R"("entry": ["both"], "both": ["any", "wait"], "any": ["a", "b"])"));
    Raise("go");
    Tick();
    Brain->Restart();
    // The new run begins while the condition fails, so the selector is passed over at the moment
    // it would draw. The endless "wait" keeps the parallel going until the flag is back.
    Raise("go", false);
    Tick();
    // Throws away the notes of the first run, whose order was random.
    Notes();

    Raise("go");
    Tick();
    EXPECT_EQ(Notes(), "a");
}

TEST_F(BehaviorTreeTest, DecoratorsRewriteTheirChildsResult) {
    // The results are listed for a child that succeeds and then for one that fails, though the
    // failing run comes first below because its flag is not raised yet.
    const std::tuple<const char*, Status, Status> cases[] = {
        {"Invert", Failure, Success},  {"Success", Success, Success},   {"Fail", Failure, Failure},
        {"Running", Running, Running}, {"WhileFail", Success, Running}, {"WhileSuccess", Running, Failure},
    };
    for (const auto& [kind, afterSuccess, afterFailure] : cases) {
        StartAfresh(Tree({Decorator("d", kind), Task("a", 0, When("go"))}, R"("entry": ["d"], "d": ["a"])"));
        EXPECT_EQ(Tick(), afterFailure) << kind;
        Brain->Restart();
        Raise("go");
        // The child has started but its result is not known yet, so every decorator reports
        // Running here.
        EXPECT_EQ(Tick(), Running) << kind;
        EXPECT_EQ(Tick(), afterSuccess) << kind;
    }
}

TEST_F(BehaviorTreeTest, ARepeatRunsAtLeastOnce) {
    // Counts of 0 and below still give one run. Ten ticks are more than three runs need, so a
    // surplus run would show in the notes.
    for (const auto& [times, notes] : {std::pair(3, "a a a"), {0, "a"}, {-2, "a"}}) {
        StartAfresh(Tree({Repeat("r", times), Task("a")}, R"("entry": ["r"], "r": ["a"])"));
        EXPECT_EQ(Tick(10), Success);
        EXPECT_EQ(Notes(), notes);
    }
}

TEST_F(BehaviorTreeTest, OnlyARestartGivesAClearedRepeatItsCyclesBack) {
    Start(Tree({Decorator("ever", "Running"), Repeat("r", 2), Task("a")},
               R"("entry": ["ever"], "ever": ["r"], "r": ["a"])"));
    // Once r has finished, the decorator above clears it to go on. The count of r stays used up,
    // so the remaining ticks add no third "a" and the tree ends at Ready.
    EXPECT_EQ(Tick(10), Ready);
    EXPECT_EQ(Notes(), "a a");
    Brain->Restart();
    Tick(10);
    EXPECT_EQ(Notes(), "a a");
}

TEST_F(BehaviorTreeTest, WhenCompleteLetsTheWorkFinishAndThenFails) {
    // The same guard is put on a task, on a composite and on a subgraph, each around 3 frames of
    // work.
    const std::string guard = When("go") + R"(, "m_Stop": "WhenComplete")";
    Provide("sub", Tree({Task("a", 3)}, R"("entry": ["a"])"));
    const std::string trees[] = {
        Tree({Task("a", 3, guard)}, R"("entry": ["a"])"),
        Tree({Composite("n", "Sequence", guard), Task("a", 3)}, R"("entry": ["n"], "n": ["a"])"),
        Tree({Node("behavior-tree:subgraph", "n", guard + R"(, "m_Graph": "sub")")}, R"("entry": ["n"])"),
    };
    for (const std::string& tree : trees) {
        StartAfresh(tree);
        Raise("go");
        Tick();
        Raise("go", false);
        // The condition no longer holds, but ticks 2 and 3 let the work go on. Tick 4 sees it
        // complete and fails all the same; a cancelled task would have noted "a!" too.
        EXPECT_EQ(Tick(2), Running);
        EXPECT_EQ(Tick(), Failure);
        EXPECT_EQ(Notes(), "a");
    }
}

TEST_F(BehaviorTreeTest, FailingConditionsCancelAllTheWayDown) {
    Provide("sub", EndlessTree("a"));
    Start(Tree({Composite("n", "Sequence", When("go")), Decorator("d", "Invert"),
                Node("behavior-tree:subgraph", "s", R"("m_Graph": "sub")")},
               R"("entry": ["n"], "n": ["d"], "d": ["s"])"));
    Raise("go");
    Tick();
    Raise("go", false);
    // The failed condition sits on n, and the cancelling goes through d and s into the other
    // graph. Invert does not turn this failure into a success.
    EXPECT_EQ(Tick(), Failure);
    EXPECT_EQ(Notes(), "a a!");
    EXPECT_EQ(StatusOf("a", "sub"), Failure);
}

TEST_F(BehaviorTreeTest, ClearingReachesIntoAStateMachineWhoseEdgesRunInCircles) {
    // The machine can leave by the exit, which a lists first, but a and b also lead to each other.
    // Clearing that followed those edges without regard to nodes already seen would not end.
    Provide("sub", Machine({Node("state-machine:state", "a"), Node("state-machine:state", "b")},
                           R"("enter": ["a"], "a": ["exit", "b"], "b": ["a"])"));
    Start(Tree({Decorator("ever", "Running"), Node("behavior-tree:subgraph", "s", R"("m_Graph": "sub")")},
               R"("entry": ["ever"], "ever": ["s"])"));
    EXPECT_EQ(Tick(2), Running);
    // The exit is back at Ready, which shows that clearing went past the subgraph node into the
    // machine.
    EXPECT_EQ(StatusOf("exit", "sub"), Ready);
}

TEST_F(BehaviorTreeTest, ASteadyIterationAllocatesNothing) {
    Start(Tree({Composite("all", "Sequence"), Task("a"), Task("b", -1)}, R"("entry": ["all"], "all": ["a", "b"])"));
    // Gets a out of the way and leaves b waiting, so that what is measured is an iteration in
    // which nothing starts or ends.
    Tick(3);
    // Calls the processor directly, since the fixture's Tick would count the frame as well.
    EXPECT_EQ(support::AllocationsDuring([&] { Brain->Run(); }), 0u);
}

}  // namespace
}  // namespace behavior
