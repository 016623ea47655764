/*
 * Plays short instruction lists on the host and compares what they log with an exact string, so
 * the order in which branches, loops and called actions run can be read letter by letter. Said
 * covers what happens before the first wait; tests about waiting call Play, advance time and then
 * read Heard or the returned task. Play drops the earlier output, so a string holds the letters of
 * the latest script alone.
 */
#include "game/GameTest.h"
#include "platform/core/Random.h"

namespace game {
namespace {

class FlowNodesTest : public GameTest {
protected:
    static std::string LoopNext(int count, int passes) {
        return Format(R"({{"type": "InstructionLoopInstructions", "m_InstructionCount": {0}, "m_LoopCount": {1}}})",
                      count, passes);
    }
    static std::string LoopFor(const std::string& count, const std::string& body, const std::string& more = "") {
        return Format(R"({{"type": "InstructionLoopForInstruction", "m_count": {0}, "m_Instruction": {1}{2}}})", count,
                      body, more);
    }

    const std::string kLoopList = R"({"type": "InstructionVariablesLoopGetIndex", "m_Actions": "Body",
                                      "m_CurrentIndextNumber": {"variable": "n"}})";
};

TEST_F(FlowNodesTest, ABranchPicksItsListAndMayLeaveItRunning) {
    const auto branch = [](const std::string& more) {
        return R"({"type": "InstructionIfElseContainerUpdated", "m_OnTrue": )" + List({Say("t"), Pause(1), Say("T")}) +
               R"(, "m_OnFalse": )" + List({Say("f")}) + more + "}";
    };
    EXPECT_EQ(Said({branch(R"(, "m_Conditions": ["ConditionAlwaysFalse"])"), Say(".")}), "f.");
    // The returned task is dropped here, yet the script runs on: the T after the pause is still
    // heard.
    Play({branch(""), Say(".")});
    RunSeconds(1.1);
    EXPECT_EQ(Heard(), "tT.");
    Play({branch(R"(, "m_WaitToFinish": false)"), Say(".")});
    RunSeconds(1.1);
    EXPECT_EQ(Heard(), "t.T");
}

TEST_F(FlowNodesTest, TheNextInstructionsLoopAndThenRunOnceMore) {
    // Three passes over the next two instructions give ababab; the list then carries on behind the
    // loop node and runs them once more, which adds abc.
    EXPECT_EQ(Said({LoopNext(2, 3), Say("a"), Say("b"), Say("c")}), "ababababc");
    EXPECT_EQ(Said({LoopNext(0, 3), LoopNext(1, 0), Say("a")}), "a");
    EXPECT_EQ(Said({LoopNext(4, 1), Say("a"), Say("b")}), "abbbab") << "indices past the end are clamped";
    EXPECT_EQ(Said({LoopNext(2, 2), R"("InstructionStop")", Say("a")}), "aa") << "a jump counts only outside the loop";
}

TEST_F(FlowNodesTest, ALoopNeverSchedulesItself) {
    EXPECT_EQ(Said({Say("a"), LoopNext(2, 2)}), "a");
    // The first node runs the second twice, for 2 * 3 letters; the second then takes its ordinary
    // turn for 3 more, and the last instruction adds 1.
    EXPECT_EQ(Said({LoopNext(1, 2), LoopNext(1, 3), Say("a")}), std::string(2 * 3 + 3 + 1, 'a'));
    EXPECT_EQ(Said({LoopNext(3, 2), Say("a"), LoopNext(1, 1)}), "aaa");
}

TEST_F(FlowNodesTest, ACountedLoopReadsItsCountAgainAndBreaksAfterAPass) {
    const std::string body = List({Say("a")});
    EXPECT_EQ(Said({LoopFor("3.9", body)}), "aaa");
    EXPECT_EQ(Said({LoopFor("3", body, R"(, "m_BreakCondition": [])")}), "a");

    const auto variables = host->GetComponent<LocalNameVariables>();
    const std::string n = R"({"variable": "n"})";
    variables->Set("n", 4);
    // The count is compared anew before each pass: 0 < 4 runs and lowers n to 3, 1 < 3 runs and
    // lowers it to 2, and 2 < 2 ends the loop after two letters.
    EXPECT_EQ(Said({LoopFor(n, List({Say("a"), R"({"type": "InstructionAdd", "m_Amount": -1, "m_To": )" + n + "}"}))}),
              "aa");
    variables->Set("n", kInfinity);
    EXPECT_EQ(Said({LoopFor(n, body)}), "");
}

TEST_F(FlowNodesTest, AFailureEndsTheLoopAndItsList) {
    for (const std::string& loop : {LoopFor("3", R"(["InstructionFail"])"), LoopNext(1, 3)}) {
        EXPECT_TRUE(Play({loop, R"("InstructionFail")", Say("a")}).TakeFailure());
        EXPECT_EQ(Heard(), "");
    }
}

TEST_F(FlowNodesTest, AListLoopKeepsItsTargetOverWhatIsNoObject) {
    Add<Actions>(R"("m_Instructions": )" + List({SayValue(R"({"variable": "n"})"), kSayTarget}), "Body");
    HostList().Fill({7, a, b, c});
    // Slot 2 must hold a dead reference when the loop reaches it. The target of the pass before
    // then stays, hence 2A, while the 7 in slot 0 leaves nothing to name.
    Destroy(b);
    RunFrames();
    EXPECT_EQ(Said({kLoopList}), "01A2A3C");
}

TEST_F(FlowNodesTest, LoopsEndQuietlyWhenTheirObjectsGoWhileTheyWait) {
    const auto body = Add<Actions>(R"("m_Instructions": )" + List({kSayTarget, Pause(1)}), "Body");
    HostList().Fill({a, b});
    Play({kLoopList, Say(".")});
    Destroy(body->Owner());
    RunSeconds(3);
    EXPECT_EQ(Heard(), "A.");

    // The counts are far too large to be reached, so the tasks can finish within three frames just
    // because their host is gone.
    const Task<> counted = Play({LoopFor("2e9", List({Pause(1), Say("a")}))});
    const Task<> next = Play({LoopNext(2, 2'000'000'000), Pause(1), Say("a")});
    Destroy(host);
    RunFrames(3);
    EXPECT_TRUE(counted.IsDone() && next.IsDone());
    EXPECT_EQ(Heard(), "");
}

TEST_F(FlowNodesTest, RandomActionsComeFromTheActiveMembersOfTheGroup) {
    for (const auto& member : {a, b, c}) {
        member->AddComponent<Actions>()->m_Instructions = Read<InstructionList>(List({Say(member->Name())}));
    }
    b->SetActive(false);
    const std::string pick = R"({"type": "InstructionLogicRunRandomActions", "m_ActionsGroup": "Host"})";
    // Two active members share the range: 0.49 * 2 falls on index 0, A, and 0.51 * 2 on index 1,
    // C. Were B counted, both numbers would pick it. The third node's group has no children and
    // adds nothing.
    Random::Script({0.49f, 0.51f});
    EXPECT_EQ(Said({pick, pick, R"({"type": "InstructionLogicRunRandomActions", "m_ActionsGroup": "Host/B"})"}), "AC");
}

TEST_F(FlowNodesTest, ActionsAreFoundAndRunWithTheChosenArgs) {
    a->AddComponent<Actions>()->m_Instructions = Read<InstructionList>(List({kSayTarget, Pause(1)}));
    const std::string run = R"({"type": "InstructionLogicRunActionsArgs", "m_Actions": "@self", "m_Self": "Host/A",
                                "m_Target": "Host/B", "m_WaitToFinish": )";
    // The first run does not hold up the dot; the second waits for the pause in A's actions, so
    // the exclamation mark comes too late for Said.
    EXPECT_EQ(Said({run + "false}", Say("."), run + "true}", Say("!")}), "B.B");
}

TEST_F(FlowNodesTest, AClipIsWaitedOutOnTheChosenClock) {
    Provide("clip", R"({"Length": 1})");
    Time::SetScale(0.5f);
    const std::string wait = R"({"type": "InstructionCommonTimeWaitAnimationClip", "m_AnimClip": "clip")";
    const Task<> scaled = Play({wait + "}"}), unscaled = Play({wait + R"(, "m_Mode": "UnscaledTime"})"});
    // At half speed the default clock has reached 0.55 of the clip's 1 second here, and 1.05 after
    // the next stretch.
    RunSeconds(1.1);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    RunSeconds(1);
    EXPECT_TRUE(scaled.IsDone());
}

}  // namespace
}  // namespace game
