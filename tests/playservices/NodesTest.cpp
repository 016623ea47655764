/*
 * Builds scripting nodes from JSON by type name and checks what they ask of the play service,
 * which events follow, and what they write into variables. Where the arguments matter, a spy is
 * installed in place of the local service; elsewhere the local service answers, and triggers on a
 * holder object note the events that fire. Answers arrive through the engine, so the event tests
 * run some frames before they look at the notes.
 */
#include "PlayServicesTest.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Trigger.h"
#include "platform/scripting/variables/Variables.h"

namespace playservices {
namespace {

/// Notes the calls whose form or arguments the local service does not show.
struct Spy : LocalPlayGames {
    // Like the other overrides here it never calls back, so a node under the spy cannot rely on an
    // answer.
    void ManuallyAuthenticate(SignInCallback) override { Call = "manual"; }
    void RequestServerSideAccess(bool force, CodeCallback) override { Call = Format("access {0}", force); }
    void IncrementAchievement(const std::string& id, std::int32_t steps, SuccessCallback) override {
        Call = Format("increment {0} {1}", id, steps);
    }
    void IncrementEvent(const std::string& id, std::uint32_t steps) override {
        Call = Format("event {0} {1}", id, steps);
    }
    void ReportProgress(const std::string& id, double percent, SuccessCallback) override {
        Call = Format("progress {0} {1}", id, percent);
    }
    // The score is a 64-bit number, so large values show up whole in the text.
    void ReportScore(std::int64_t score, const std::string& id, SuccessCallback) override {
        Call = Format("score {0} {1}", score, id);
    }
    // Notes only the metadata, which is enough to show that this overload was chosen over the one
    // above.
    void ReportScore(std::int64_t, const std::string&, const std::string& metadata, SuccessCallback) override {
        Call = "score with " + metadata;
    }
    void ShowLeaderboardUI(const std::optional<std::string>& id, LeaderboardTimeSpan span, UICallback) override {
        // A missing id is written as "all", which sets it apart from an empty one.
        Call = Format("board {0} {1}", id.value_or("all"), span);
    }
    void ShowSelectSavedGameUI(const std::string& title, std::uint32_t max, bool create, bool erase,
                               SelectCallback) override {
        Call = Format("{0} {1} {2} {3}", title, max, create, erase);
    }

    // Holds the latest call only; each new one overwrites it.
    std::string Call;
};

class NodesTest : public PlayServicesTest {
protected:
    // The node type is the static type wanted, while the JSON names the actual one. Doubled braces
    // are literal ones, and the comma is added only when there are fields, as in {"type":
    // "InstructionReportScore", "m_Score": 5}.
    template <class Node = Instruction>
    static std::shared_ptr<Node> Make(std::string_view type, std::string_view fields = "") {
        std::shared_ptr<Node> node;
        FromJson(node, Json::Parse(Format(R"({{"type": "{0}"{1}{2}}})", type, fields.empty() ? "" : ", ", fields)));
        return node;
    }
    /// A trigger that counts its runs.
    Ref<Trigger> Listen(std::string_view event, std::string_view fields = "") {
        // The function sets up the trigger with its event and subscribes to its runs. The event's
        // name is copied into the subscription, because a view could outlive the text it points
        // to.
        return m_Holder->AddComponent<Trigger>([&](Trigger& trigger) {
            trigger.m_TriggerEvent = Make<Event>(event, fields);
            trigger.EventBeforeExecute.Subscribe([this, name = std::string(event)] { m_Fired += name; });
        });
    }
    Value Text() const { return m_Holder->GetComponent<LocalNameVariables>()->Get("text"); }

    // The variable starts as "?", so a test can tell an empty text that was written from no write
    // at all.
    Ref<SceneObject> m_Holder =
        Spawn(R"({"components": [{"type": "LocalNameVariables", "m_Variables": {"text": "?"}}]})");
    // Names are appended without a gap, so an event that fires twice or a foreign one makes the
    // text differ from the single name expected.
    std::string m_Fired;
};

TEST_F(NodesTest, RequestsPassTheirFieldsCutAndClamped) {
    const auto spy = std::make_shared<Spy>();
    // The test keeps its own pointer to the spy, to read the calls after the platform has taken it
    // over.
    PlayGamesPlatform::Install(spy);
    // Type, fields and the expected call. Fields left out show the defaults, such as 5 steps, and
    // an empty id leaves two spaces in a row. Fractions are cut (2.9 to 2), and out-of-range steps
    // are clamped: 1e20 to 2147483647, the largest signed 32-bit value, and -1 to 0 for the
    // unsigned event steps, where 3e9 still fits. A score that is not a number becomes 0.
    const std::array<const char*, 3> cases[] = {
        {"InstructionIncrementAchievement", R"("m_AchievementID": "a")", "increment a 5"},
        {"InstructionIncrementAchievement", R"("m_Steps": 2.9)", "increment  2"},
        {"InstructionIncrementAchievement", R"("m_Steps": 1e20)", "increment  2147483647"},
        {"InstructionIncrementEvent", R"("m_EventID": "e", "m_Steps": -1)", "event e 0"},
        {"InstructionIncrementEvent", R"("m_Steps": 3e9)", "event  3000000000"},
        {"InstructionReportProgress", R"("m_AchievementID": "a")", "progress a 100"},
        {"InstructionReportScore", R"("m_Score": "NaN", "m_LeaderboardId": "b")", "score 0 b"},
        {"InstructionReportScore", R"("m_Score": -5e10)", "score -50000000000 "},
        {"InstructionReportScore", R"("m_Metadata": "lap")", "score with lap"},
        {"InstructionOpenLeaderBoardUI", "", "board all AllTime"},
        {"InstructionOpenLeaderBoardUI", R"("m_LeaderBoardID": "b", "m_Timespan": "Daily")", "board b Daily"},
        {"InstructionOpenSaveLoadUI", R"("m_AllowDelete": true)", "Select Saved Game 5 False True"},
        {"InstructionAuthenticatePlayGames", R"("m_ManualAuthenticate": true)", "manual"},
        {"InstructionRequestServerSideAccess", R"("m_ForceRefreshToken": true)", "access True"},
    };
    for (const auto& [type, fields, call] : cases) {
        // The node must be done at once, since the spy will never answer.
        EXPECT_TRUE(Make(type, fields)->Run({}).IsDone());
        EXPECT_EQ(spy->Call, call);
    }
}

TEST_F(NodesTest, EachRequestFiresItsOwnEventOnceAndNoOtherHoweverOftenItsTriggerWasEnabled) {
    const char* id = R"("m_AchievementID": "a")";
    // Instruction, fields and the one event that should follow.
    const std::array<const char*, 3> cases[] = {
        {"InstructionIncrementAchievement", id, "EventOnIncrementAchievement"},
        {"InstructionReportProgress", id, "EventOnReportProgress"},
        {"InstructionRevealAchievement", id, "EventOnRevealAchievement"},
        {"InstructionUnlockAchievement", id, "EventOnUnlockAchievement"},
        {"InstructionShowAchievementsUI", "", "EventOnShowAchievementUI"},
        {"InstructionIncrementEvent", "", "EventOnIncrementEvent"},
        {"InstructionOpenLeaderBoardUI", "", "EventOnOpenLeaderBoardUI"},
        {"InstructionReportScore", R"("m_LeaderboardId": "b")", "EventOnReportScore"},
        {"InstructionOpenSaveLoadUI", "", "EventOpenSaveLoadUI"},
        {"InstructionRequestServerSideAccess", "", "EventOnRequestServerSideAccess"},
    };
    Games().Authenticate({});
    for (const auto& [instruction, fields, event] : cases) {
        const auto trigger = Listen(event);
        // Ends enabled after being switched on twice. A subscription that was added again without
        // being removed would note its event more than once.
        for (const bool enabled : {false, true, false, true}) trigger->SetEnabled(enabled);
    }
    // All the triggers are listening by now, so every request is also checked against the events
    // of the others.
    for (const auto& [instruction, fields, event] : cases) {
        // Clears what the previous request noted; otherwise its name would stand before the one
        // expected here.
        m_Fired.clear();
        Make(instruction, fields)->Run({});
        RunFrames(3);
        EXPECT_EQ(m_Fired, event);
    }
}

TEST_F(NodesTest, EventsFilterByTheAnswer) {
    // The first three listeners keep their default filter, and only the score one asks for a
    // failure.
    Listen("EventOnAuthenticate");
    Listen("EventOpenSaveLoadUI");
    Listen("EventOnUnlockAchievement");
    Listen("EventOnReportScore", R"("m_IsSuccess": false)");
    // The sign-in fails, so the requests that follow are made by a player who is not signed in.
    Games().Script(Request::SignIn, SignInStatus::InternalError);
    Games().Script(Request::Screen, SelectUIStatus::SavedGameSelected);
    for (const char* type : {"InstructionAuthenticatePlayGames", "InstructionOpenSaveLoadUI",
                             "InstructionUnlockAchievement", "InstructionReportScore"}) {
        Make(type)->Run({});
    }
    RunFrames(3);
    // The failed score report is the only answer that matches its listener's filter.
    EXPECT_EQ(m_Fired, "EventOnReportScore");
}

TEST_F(NodesTest, ThePlayersTextsReachTheirSetters) {
    const auto write = [&](const char* type, const std::string& field) {
        // The field is given as a reference to the variable, and the holder is passed along so
        // that the name is looked up among its local variables.
        Make(type, '"' + field + R"(": {"variable": "text"})")->Run(*m_Holder);
        return Text();
    };
    const auto isSignedIn = Make<Condition>("ConditionIsAuthenticated");
    // Before signing in there is no token, yet the setter still writes: the text changes from "?"
    // to empty.
    EXPECT_EQ(write("InstructionGetToken", "m_Token"), Value(""));
    EXPECT_FALSE(isSignedIn->Run({}));

    // The test only signs in below; the token reaches the variable through this event, so signing
    // in must lead to the request for server-side access.
    Listen("EventOnRequestServerSideAccess", R"("m_Token": {"variable": "text"})");
    Make("InstructionAuthenticatePlayGames")->Run({});
    RunSeconds(1);
    EXPECT_TRUE(isSignedIn->Run({}));
    EXPECT_EQ(Text(), Value(Manager().Token()));
    EXPECT_EQ(write("InstructionGetLocalUserName", "m_UserName"), Value("Player"));
    // Compared with the profile itself, as the id is the service's own to choose.
    EXPECT_EQ(write("InstructionGetLocalUserId", "m_UserId"), Value(Games().GetProfile().PlayerId));
    EXPECT_EQ(write("InstructionGetToken", "m_Token"), Value(Manager().Token()));
}

TEST_F(NodesTest, AllTwentySevenAreInTheCatalogueWithTheirTitles) {
    // A node counts if its category has the common prefix and it carries keywords, so one that
    // lacks either makes the number fall short.
    const auto nodes =
        std::ranges::count_if(TypeRegistry::Get().DerivedFrom(TypeOf<Object>()), [](const TypeInfo* type) {
            return type->Category.starts_with("Pellion/Play Game Services Plugin/") && type->Notes.Find<Keywords>();
        });
    EXPECT_EQ(nodes, 27);
    // Checked before use, because the lines after it dereference the pointer.
    const TypeInfo* increment = TypeRegistry::Get().Find("EventOnIncrementAchievement");
    ASSERT_TRUE(increment);
    EXPECT_EQ(increment->Category,
              "Pellion/Play Game Services Plugin/Achievements/On Play Games Increment Achievement");
    EXPECT_EQ(increment->Description,
              "Executed when Increment Achievement status matches the property success or failed.");
    EXPECT_EQ(TypeRegistry::Get().Find("EventOpenSaveLoadUI")->Title, "On Play Games Open Save Load UI");
    // The name with its namespaces finds the same type as the short one does elsewhere, and the
    // title includes the default of 5 steps.
    EXPECT_EQ(Make("Pellion.PlayNova.Runtime.InstructionIncrementAchievement")->Title(),
              "Play Games Increment Achievement by 5 steps");
    EXPECT_EQ(Make("InstructionGetToken")->Title(), "Play Games Get Token");
    // The title follows the fields: the manual option changes its wording.
    EXPECT_EQ(Make("InstructionAuthenticatePlayGames", R"("m_ManualAuthenticate": true)")->Title(),
              "Play Games Manually Authenticate");
}

}  // namespace
}  // namespace playservices
