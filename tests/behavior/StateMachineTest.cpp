/*
 * Runs small state machines tick by tick and compares the notes of their lists. Raise sets the
 * flag that lets a state or gate accept, the edges give the order in which targets are tried, and
 * the check mode decides when a running state looks for a way out. A note with "!" marks a
 * cancelled list; it follows the notes of the state that took over, because a cancelled list
 * reacts only later.
 */
#include "behavior/BehaviorTest.h"

namespace behavior {
namespace {

using enum Status;

struct StateMachineTest : BehaviorTest {
    /// Its lists note "+id", "id" and "-id"; it accepts while the flag of its id is raised.
    static std::string State(const std::string& id, int frames, std::string_view check = "EveryCycle") {
        // The number of frames sets the length of the main list: -1 never ends by itself, 0 ends
        // at once, and n ends n ticks after its start.
        return Node("state-machine:state", id,
                    Format(R"({0}, "m_Check": "{1}", "m_OnEnter": {2}, "m_Instructions": {3}, "m_OnExit": {4})",
                           When(id), check, Work("+" + id), Work(id, frames), Work("-" + id)));
    }
    static std::string Subgraph(std::string_view id, std::string_view check) {
        return Node("state-machine:subgraph", id,
                    Format(R"({0}, "m_Graph": "sub", "m_Check": "{1}")", When(id), check));
    }
};

TEST_F(StateMachineTest, TheEnterNodeKeepsOfferingUntilAStateAccepts) {
    Start(Machine({State("a", -1), State("b", -1)}, R"("enter": ["a", "b"])"));
    EXPECT_EQ(Tick(2), Running);
    // The enter node stays Running while its targets refuse, and goes back to Ready once b has
    // taken over.
    EXPECT_EQ(StatusOf("enter"), Running);

    Raise("b");
    Tick(2);
    EXPECT_EQ(Notes(), "+b b");
    EXPECT_EQ(StatusOf("enter"), Ready);
}

TEST_F(StateMachineTest, EveryCycleLooksForATransitionOnlyWhenTheListHasEnded) {
    Start(Machine({State("a", 3), State("b", 1)}, R"("enter": ["a"], "a": ["b"], "b": ["exit"])"));
    Raise("a");
    // The list of three frames starts in tick 1 and again in tick 4. Raising b then has no effect
    // in ticks 5 and 6, and the transition comes in tick 7, when the second run ends.
    Tick(4);
    EXPECT_EQ(Notes(), "+a a a");

    Raise("b");
    Tick(2);
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(Notes(), "-a +b b");
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(Notes(), "-b");
}

TEST_F(StateMachineTest, EveryFrameLeavesInMidListButNeverBetweenLists) {
    Start(Machine({State("a", -1, "EveryFrame"), State("b", 0, "EveryFrame")},
                  R"("enter": ["a"], "a": ["b"], "b": ["a"])"));
    Raise("a");
    Raise("b");
    Tick(2);
    EXPECT_EQ(Notes(), "+a a -a +b b a!");
    EXPECT_EQ(StatusOf("a"), Ready);
    Tick(2);
    // The list of b ends in the tick it starts, so there is never a running list to leave. It
    // repeats although a would accept.
    EXPECT_EQ(Notes(), "b b");
}

TEST_F(StateMachineTest, GatesAndElbowsPassATransitionOnAndMayRunInCircles) {
    // The gate tries its outputs in order: "back" leads round to the gate itself, which must not
    // loop forever, and a is the state being left. Only "bend" reaches a new state.
    Start(Machine({State("a", -1, "EveryFrame"), State("b", -1), Node("state-machine:conditions", "gate", When("open")),
                   Node("state-machine:elbow", "bend"), Node("state-machine:elbow", "back")},
                  R"("enter": ["a"], "a": ["gate"], "gate": ["back", "a", "bend"], "back": ["gate"], "bend": ["b"])"));
    Raise("a");
    Raise("b");
    Tick(3);
    EXPECT_EQ(Notes(), "+a a");

    Raise("open");
    Tick();
    EXPECT_EQ(Notes(), "-a +b b a!");
}

TEST_F(StateMachineTest, ASubgraphThatIsBeingEnteredCannotHandBackToTheLeavingState) {
    Provide("sub", EndlessTree("inner"));
    Start(Machine({State("a", -1, "EveryFrame"), Subgraph("s", "EveryFrame")},
                  R"("enter": ["a"], "a": ["s"], "s": ["a"])"));
    Raise("a");
    Raise("s");
    Tick(2);
    // The subgraph would leave for a at once, but not in the tick that enters it; the return to a
    // follows in the next tick.
    EXPECT_EQ(Notes(), "+a a -a inner a!");
    Tick();
    EXPECT_EQ(Notes(), "+a a inner!");
}

TEST_F(StateMachineTest, AFinishedSubgraphIsLeftWithEveryCycleOnly) {
    // An empty tree finishes immediately. EveryCycle treats that as the end of a cycle and exits,
    // while EveryFrame checks only during a run and so stays.
    Provide("sub", Tree({}, ""));
    for (const auto& [check, result] : {std::pair("EveryCycle", Success), {"EveryFrame", Running}}) {
        Restart();
        Start(Machine({Subgraph("s", check)}, R"("enter": ["s"], "s": ["exit"])"));
        Raise("s");
        EXPECT_EQ(Tick(), Running);
        EXPECT_EQ(Tick(3), result);
    }
}

TEST_F(StateMachineTest, SubgraphNodesThatNameOneAssetShareItsCurrentState) {
    Provide("sub", Machine({State("a", 0), State("b", -1)}, R"("enter": ["a"], "a": ["b"])"));
    Start(Machine({Subgraph("s1", "EveryFrame"), Subgraph("s2", "EveryFrame")}, R"("enter": ["s1"], "s1": ["s2"])"));
    for (const char* flag : {"s1", "a", "b"}) Raise(flag);
    Tick(2);
    EXPECT_EQ(Notes(), "+a a -a +b b");

    Raise("s2");
    Tick(2);
    // Leaving aborts the shared machine once before the second node runs it, and once after.
    EXPECT_EQ(Notes(), "b b! b! b");
}

}  // namespace
}  // namespace behavior
