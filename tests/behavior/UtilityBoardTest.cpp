/*
 * Checks how a utility board chooses among its options and what becomes of the one that loses. On
 * a tick, options whose flag is raised compete by score, the winner's list runs, and a displaced
 * option gets its exit list while its main list is cancelled. The last tests look at the score
 * alone: values that are no number, the default curve and the clamping of stored curves.
 */
#include "behavior/BehaviorTest.h"
#include "behavior/utility/BoardNodes.h"
#include "behavior/utility/UtilityBoard.h"

namespace behavior {
namespace {

using enum Status;

struct UtilityBoardTest : BehaviorTest {
    /// The score is the parameter of that name.
    static std::string Scored(std::string_view id) {
        // The curve is a straight line from (0, 0) to (1, 1), so within that range the score
        // equals the parameter.
        return Format(R"({0}, "m_Score": {{"m_Value": {{"type": "GetDecimalParameter", "m_Name": "{1}"}},
                                            "m_Curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}})",
                      When(id), id);
    }
    static std::string Option(const std::string& id, int frames = -1) {
        return Node(
            "utility-board:task", id,
            Format(R"({0}, "m_Instructions": {1}, "m_OnExit": {2})", Scored(id), Work(id, frames), Work("-" + id)));
    }
    void StartBoard(const std::string& first, const std::string& second) {
        // The null and the behavior tree task between the options belong to no board and must be
        // passed over. The empty settings let the processor start again after the board has ended.
        Start(GraphOf("UtilityBoard", {Node("utility-board:root", "root"), first, "null", Task("stranger"), second}, "",
                      R"("m_Data": [{"m_Name": "a", "m_Value": 0.5}, {"m_Name": "b", "m_Value": 0.5}])"),
              "");
        Raise("a");
        Raise("b");
    }
    void SetScore(NameKey id, double score) { Brain->GetRuntimeData().SetParameter(id, score); }
};

TEST_F(UtilityBoardTest, TheFirstOfTheBestRunsUntilAnotherBeatsIt) {
    StartBoard(Option("a"), Option("b"));
    EXPECT_EQ(Tick(2), Running);
    // Both score 0.5, so the tie goes to the first and stays there. At 0.6 b takes over, and once
    // its flag is lowered a wins again despite the lower score.
    EXPECT_EQ(Notes(), "a");

    SetScore("b", 0.6);
    Tick();
    EXPECT_EQ(Notes(), "-a b a!");
    EXPECT_EQ(StatusOf("a"), Ready);

    Raise("b", false);
    Tick();
    EXPECT_EQ(Notes(), "-b a b!");
}

TEST_F(UtilityBoardTest, AnInstantTaskEndsTheBoardInTheSameIteration) {
    StartBoard(Option("a", 0), Option("b"));
    EXPECT_EQ(Tick(2), Success);
    // Each tick is a whole run, exit list included, because a list of 0 frames ends at once and
    // the board then restarts.
    EXPECT_EQ(Notes(), "a -a a -a");
}

TEST_F(UtilityBoardTest, WithoutAPickTheLastOneRunsOnUntilTheRestart) {
    StartBoard(Option("a"), Option("b"));
    Tick();
    Raise("a", false);
    Raise("b", false);
    EXPECT_EQ(Tick(), Success);
    // With no candidate left the board reports Success but stops nothing: the exit note and the
    // cancellation of a appear only with the restart in the next tick.
    EXPECT_EQ(Notes(), "a");
    Tick();
    EXPECT_EQ(Notes(), "-a a!");
}

TEST_F(UtilityBoardTest, APreemptedTreeFailsWhenItIsPickedAgain) {
    Provide("sub", EndlessTree("inner"));
    StartBoard(Node("utility-board:subgraph", "a", Scored("a") + R"(, "m_Graph": "sub")"), Option("b"));
    Tick();
    SetScore("b", 1);
    Tick();
    EXPECT_EQ(Notes(), "inner b inner!");
    SetScore("b", 0);
    // Going back to a tree that was aborted when b displaced it does not run it afresh; the board
    // fails.
    EXPECT_EQ(Tick(), Failure);
}

TEST_F(UtilityBoardTest, AnExitListCannotIterateTheProcessorThatIsRestarting) {
    // The exit list runs inside Restart and asks the same processor to iterate. If that went
    // through, the status would not be Ready and a would be noted twice.
    const std::string update = R"("m_OnExit": [{"type": "InstructionProcessorUpdate", "m_Processor": "@self"}])";
    StartBoard(
        Node("utility-board:task", "a", Format(R"({0}, {1}, "m_Instructions": {2})", When("a"), update, Work("a", -1))),
        "null");
    Tick();
    Brain->Restart();
    EXPECT_EQ(Brain->GetStatus(), Ready);
    EXPECT_EQ(Notes(), "a");
}

TEST_F(UtilityBoardTest, AScoreThatIsNoNumberIsPickedAndYieldsToAnyLaterCandidate) {
    Start(GraphOf("UtilityBoard", {Node("utility-board:root", "root"), Option("a"), Option("b")}, "",
                  R"("m_Maximum": {"type": "GetDecimalParameter", "m_Name": "top"},
                     "m_Data": [{"m_Name": "top", "m_Value": 1}])"));
    // JSON has no NaN, so it is set after the start. It spoils the scores through the maximum, and
    // as NaN compares false with any number, a is kept only until another candidate turns up.
    SetScore("top", std::numeric_limits<double>::quiet_NaN());
    Raise("a");
    Tick();
    Raise("b");
    Tick();
    EXPECT_EQ(Notes(), "a -a b a!");
}

TEST_F(UtilityBoardTest, TheDefaultCurveFallsAcrossTheBoardsRange) {
    struct Case {
        float Min, Max, Input, Expected;
    };
    // The input is clamped to the range, scaled to 0..1, sent through the curve and scaled back.
    // For 10 to 20, -5 counts as 10, the curve gives 1 and the result is 20; 99 gives 0.1 and so
    // 11. An empty range yields its single value without a division by zero.
    const Case cases[] = {{0, 1, 0, 1},     {0, 1, 1, 0.1f},  {0, 1, 0.5f, 0.2375f},
                          {10, 20, -5, 20}, {10, 20, 99, 11}, {3, 3, 7, 3}};
    for (const auto& [min, max, input, expected] : cases) {
        const auto board = New<UtilityBoard>();
        Reader("board").ReadObject(*board, Json::Object({{"m_Minimum", min}, {"m_Maximum", max}}));
        Score score;
        FromJson(score, Json::Object({{"m_Value", input}}));
        EXPECT_NEAR(score.Evaluate({}, board.get()), expected, 1e-5) << input;
        // Without a board there is no range to scale by, and the score is 0.
        EXPECT_EQ(score.Evaluate({}, nullptr), 0);
    }
}

TEST_F(UtilityBoardTest, StoringClampsTheCurve) {
    Score score;
    FromJson(score, Json::Parse(R"({"m_Curve": [[-1, 2, 0, 0], [3, -1, 0, 0]]})"));
    // The first two numbers of a key are held to 0..1 when written: (-1, 2) becomes (0, 1) and (3,
    // -1) becomes (1, 0).
    EXPECT_EQ(ToJson(score)["m_Curve"].Dump(), "[[0,1,0,0],[1,0,0,0]]");
}

}  // namespace
}  // namespace behavior
