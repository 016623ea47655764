/*
 * Defines the script nodes that ask something of Play Games, and registers them with their editor
 * texts. Most derive from Request, whose Run finds the manager and passes it to the node's Send;
 * Send reads the node's fields against the current arguments and calls one manager method. Nothing
 * waits for the service, so a script that needs the result listens to the matching event. The
 * authentication check and the activation go to the platform directly. RegisterRequests is the
 * entry point, and the helpers above it each register one group of nodes.
 */
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/Setter.h"
#include "playservices/GooglePlayGameServicesManager.h"
#include "playservices/nodes/Catalogue.h"

namespace playservices {
namespace {

using Manager = GooglePlayGameServicesManager;

// Asks the platform and not the manager, so it gives an answer even when there is no manager.
class ConditionIsAuthenticated final : public Condition {
public:
    std::string Summary() const override { return "Play Games Is User Authenticated"; }
    bool Run(const Args&) const override { return PlayGamesPlatform::Instance().IsAuthenticated(); }
};

/// Makes one request and finishes at once: the answer comes on one of the manager's events.
class Request : public Instruction {
public:
    Task<> Run(Args args) final {
        // Without a manager nothing is sent, yet the instruction still finishes, so the script
        // goes on either way.
        if (const Ref<Manager> manager = Manager::Instance()) Send(*manager, args);
        return {};
    }

private:
    // Private because scripts go through Run, which has made sure of the manager. It is const: a
    // request reads its fields but keeps nothing between runs.
    virtual void Send(Manager& manager, const Args& args) const = 0;
};

// Base of the four nodes that act on a single achievement. It describes the ID field once, and a
// derived node adds only what is its own.
class AchievementRequest : public Request {
public:
    using Family = AchievementRequest;

    // Read anew at each run, so the same node can serve different achievements when the getter
    // depends on the arguments.
    TextGetterField m_AchievementID;

    static void Describe(TypeBuilder<AchievementRequest>& type) {
        type.Base<Instruction>().Field("m_AchievementID", &AchievementRequest::m_AchievementID);
    }
};

class InstructionIncrementAchievement final : public AchievementRequest {
public:
    // A new node starts with 5 steps, and the title shows whatever is set here.
    IntegerGetterField m_Steps = 5;

    static void Describe(TypeBuilder<InstructionIncrementAchievement>& type) {
        type.Field("m_Steps", &InstructionIncrementAchievement::m_Steps);
    }
    std::string Title() const override { return Format("Play Games Increment Achievement by {0} steps", m_Steps); }
    void Send(Manager& manager, const Args& args) const override {
        // Read in a statement of its own because C++ leaves the order of function arguments open;
        // this way the ID getter always runs before the one for the steps.
        const std::string id = m_AchievementID.Get(args);
        // Steps for an achievement are passed as a signed 32-bit number, while those for an event
        // are unsigned.
        manager.IncrementAchievement(id, m_Steps.Get<std::int32_t>(args));
    }
};

class InstructionReportProgress final : public AchievementRequest {
public:
    // A percentage: by the description registered below, 100 unlocks the achievement and 0 only
    // reveals a hidden one. The default therefore unlocks.
    NumberGetterField m_Progress = 100;

    static void Describe(TypeBuilder<InstructionReportProgress>& type) {
        type.Field("m_Progress", &InstructionReportProgress::m_Progress);
    }
    void Send(Manager& manager, const Args& args) const override {
        // The ID is read first, then the progress, whatever order the compiler picks for
        // arguments.
        const std::string id = m_AchievementID.Get(args);
        manager.ReportProgress(id, m_Progress.Get(args));
    }
};

class InstructionRevealAchievement final : public AchievementRequest {
    void Send(Manager& manager, const Args& args) const override {
        manager.RevealAchievement(m_AchievementID.Get(args));
    }
};

class InstructionUnlockAchievement final : public AchievementRequest {
    void Send(Manager& manager, const Args& args) const override {
        manager.UnlockAchievement(m_AchievementID.Get(args));
    }
};

class InstructionShowAchievementsUI final : public Request {
    void Send(Manager& manager, const Args&) const override { manager.ShowAchievementUI(); }
};

class InstructionIncrementEvent final : public Request {
public:
    TextGetterField m_EventID;
    // Has no default set here, unlike the 5 steps of the achievement node.
    IntegerGetterField m_Steps;

    static void Describe(TypeBuilder<InstructionIncrementEvent>& type) {
        type.Field("m_EventID", &InstructionIncrementEvent::m_EventID)
            .Field("m_Steps", &InstructionIncrementEvent::m_Steps);
    }
    std::string Title() const override { return Format("Play Games Increment Event By {0}", m_Steps); }
    void Send(Manager& manager, const Args& args) const override {
        const std::string id = m_EventID.Get(args);
        // Unsigned, so the getter should yield 0 or more.
        manager.IncrementEvent(id, m_Steps.Get<std::uint32_t>(args));
    }
};

// Derives from Instruction and not from Request, since activation needs no manager; it therefore
// runs even where the requests would do nothing.
class InstructionActivatePlayGames final : public Instruction {
public:
    Task<> Run(Args) override {
        PlayGamesPlatform::Activate();
        return {};
    }
};

class InstructionAuthenticatePlayGames final : public Request {
public:
    BoolGetterField m_ForceRefreshToken;
    // A plain bool and not a getter: the choice is fixed in the editor, which lets Title show it
    // without any arguments.
    bool m_ManualAuthenticate = false;

    static void Describe(TypeBuilder<InstructionAuthenticatePlayGames>& type) {
        type.Field("m_ForceRefreshToken", &InstructionAuthenticatePlayGames::m_ForceRefreshToken)
            .Field("m_ManualAuthenticate", &InstructionAuthenticatePlayGames::m_ManualAuthenticate);
    }
    std::string Title() const override {
        // Gives "Play Games Manually Authenticate" when the flag is set and "Play Games
        // Authenticate" otherwise.
        return Format("Play Games {0}", m_ManualAuthenticate ? "Manually Authenticate" : "Authenticate");
    }
    void Send(Manager& manager, const Args& args) const override {
        // The manual flag goes first and the refresh flag second; both are bools, so swapping them
        // would still compile.
        manager.Authenticate(m_ManualAuthenticate, m_ForceRefreshToken.Get(args));
    }
};

class InstructionRequestServerSideAccess final : public Request {
public:
    BoolGetterField m_ForceRefreshToken;

    static void Describe(TypeBuilder<InstructionRequestServerSideAccess>& type) {
        type.Field("m_ForceRefreshToken", &InstructionRequestServerSideAccess::m_ForceRefreshToken);
    }
    void Send(Manager& manager, const Args& args) const override {
        // The token comes later through the manager's EventRequestServerSideAccess, not from this
        // call.
        manager.RequestServerSideAccess(m_ForceRefreshToken.Get(args));
    }
};

/// Hands one of the player's texts to a setter.
class TextWriter final : public Request {
public:
    using Read = std::string (*)(const Manager& manager);

    // Each registered node shows this same member under a field name of its own, such as
    // "m_UserId" or "m_Token".
    TextSetterField m_Destination;

    explicit TextWriter(Read read) : m_Read(read) {}
    // Unlike the other requests, this one has its result at once and needs no event. It still runs
    // only when there is a manager, even for the readers that do not use it.
    void Send(Manager& manager, const Args& args) const override { m_Destination.Set(m_Read(manager), args); }

private:
    // A plain function pointer, so a reader can be a lambda only if it captures nothing.
    Read m_Read;
};

class InstructionOpenLeaderBoardUI final : public Request {
public:
    TextGetterField m_LeaderBoardID;
    // Scores of all time are shown unless the designer picks another span.
    LeaderboardTimeSpan m_Timespan = LeaderboardTimeSpan::AllTime;

    static void Describe(TypeBuilder<InstructionOpenLeaderBoardUI>& type) {
        type.Field("m_LeaderBoardID", &InstructionOpenLeaderBoardUI::m_LeaderBoardID)
            .Field("m_Timespan", &InstructionOpenLeaderBoardUI::m_Timespan);
    }
    void Send(Manager& manager, const Args& args) const override {
        const std::string id = m_LeaderBoardID.Get(args);
        // An empty ID is turned into no ID, which by the registered note means all leaderboards.
        // With "abc" the manager gets that one board.
        manager.OpenLeaderboardUI(id.empty() ? std::nullopt : std::optional(id), m_Timespan);
    }
};

class InstructionReportScore final : public Request {
public:
    // A number getter, though the service takes whole scores; the conversion happens in Send.
    NumberGetterField m_Score;
    TextGetterField m_LeaderboardId;
    TextGetterField m_Metadata;

    static void Describe(TypeBuilder<InstructionReportScore>& type) {
        type.Field("m_Score", &InstructionReportScore::m_Score)
            .Field("m_LeaderboardId", &InstructionReportScore::m_LeaderboardId)
            .Field("m_Metadata", &InstructionReportScore::m_Metadata);
    }
    std::string Title() const override { return Format("Play Games Report Score of {0}", m_Score); }
    void Send(Manager& manager, const Args& args) const override {
        // The three getters run in the order score, leaderboard, metadata. The score is converted
        // to a 64-bit integer, so a fraction does not reach the leaderboard.
        const auto score = ToInt<std::int64_t>(m_Score.Get(args));
        const std::string leaderboard = m_LeaderboardId.Get(args);
        manager.ReportScore(score, leaderboard, m_Metadata.Get(args));
    }
};

class InstructionOpenSaveLoadUI final : public Request {
public:
    TextGetterField m_UITitle = "Select Saved Game";
    // Must be greater than 0, as the note registered for it says; the default shows up to 5 saved
    // games.
    IntegerGetterField m_MaxNumToDisplay = 5;
    BoolGetterField m_AllowCreateNew;
    BoolGetterField m_AllowDelete;

    static void Describe(TypeBuilder<InstructionOpenSaveLoadUI>& type) {
        type.Field("m_UITitle", &InstructionOpenSaveLoadUI::m_UITitle)
            .Field("m_MaxNumToDisplay", &InstructionOpenSaveLoadUI::m_MaxNumToDisplay)
            .Field("m_AllowCreateNew", &InstructionOpenSaveLoadUI::m_AllowCreateNew)
            .Field("m_AllowDelete", &InstructionOpenSaveLoadUI::m_AllowDelete);
    }
    void Send(Manager& manager, const Args& args) const override {
        // Title, count and the permission to create are read into locals, so the getters run in
        // the order of the fields, with the permission to delete last.
        const std::string title = m_UITitle.Get(args);
        const auto maxNumToDisplay = m_MaxNumToDisplay.Get<std::uint32_t>(args);
        const bool allowCreateNew = m_AllowCreateNew.Get(args);
        manager.OpenSaveLoadUI(title, maxNumToDisplay, allowCreateNew, m_AllowDelete.Get(args));
    }
};

// Takes the registered name from the class itself, so renaming a node class also changes the name
// under which it is registered. Nodes made from rows get their names as text instead.
template <class Node>
TypeBuilder<Node> Add(TypeRegistry& types) {
    return types.Add<Node>(ShortTypeName(typeid(Node)));
}

void RegisterSignIn(TypeRegistry& types) {
    constexpr const char* kFolder = CategoryPath::PLAYGAMES;
    // Shared by the two nodes that have this field, so that their notes cannot drift apart.
    const ParameterNote forceRefresh{"Force Refresh Token",
                                     "If true, the returned authorization code is exchanged a refresh token will be "
                                     "included in addition to an access token."};

    // Present has already set a category from the title; the second call gives the path a last
    // part of its own, while the title stays the same.
    Present(Add<ConditionIsAuthenticated>(types), kFolder, "Play Games Is User Authenticated",
            "Determines whether the user is authenticated.")
        .Category(Format("{0}Google Play Games Is User Authenticated", kFolder));
    Present(Add<InstructionActivatePlayGames>(types), kFolder, "Play Games Activate",
            "Activates the Play Games platform as the implementation of Social.Active. After calling this method, you "
            "can call methods on Social.Active. For example, Social.Active.Authenticate()");
    Present(
        Add<InstructionAuthenticatePlayGames>(types), kFolder, "Play Games Authenticate",
        "Returns the result of the automatic sign-in attempt. Play Games SDK automatically prompts users to sign in "
        "when the game is started. This API is useful for understanding if your game has access to Play Games "
        "Services and should be used when your game is started in order to conditionally enable or disable your "
        "Play Games Services.",
        {forceRefresh,
         {"Manual Authenticate", "Manually requests that your game performs sign in with Play Games Services."}});
    // The note is matched to the field by its display name, so the text must follow the field name
    // m_ForceRefreshToken.
    Present(Add<InstructionRequestServerSideAccess>(types), kFolder, "Play Games Request Server Side Access",
            "Requests server-side access to Player Games Services for the currently signed in player.", {forceRefresh});
}

// Registers one class three times: the rows differ in name, texts, field name and the function
// that reads the value. A further text needs only another row.
void RegisterTextWriters(TypeRegistry& types) {
    const struct {
        const char* Name;
        const char* Field;
        const char* Title;
        const char* Description;
        // The first two readers ask the platform for the local user and ignore the manager; the
        // third takes the token that the manager holds.
        TextWriter::Read Read;
    } rows[] = {
        {"InstructionGetLocalUserId", "m_UserId", "Play Games Get Local User Id",
         "Assign the user's global unique identifier to the property.",
         [](const Manager&) { return PlayGamesPlatform::Instance().localUser().Id; }},
        {"InstructionGetLocalUserName", "m_UserName", "Play Games Get Local User Name",
         "Assign the user's username or alias to the property.",
         [](const Manager&) { return PlayGamesPlatform::Instance().localUser().UserName; }},
        {"InstructionGetToken", "m_Token", "Play Games Get Token", "Assign the token to the property.",
         [](const Manager& manager) { return manager.Token(); }},
    };
    for (const auto& row : rows) {
        // The row's Read goes to the constructor of TextWriter, and its Field names the setter
        // that receives the text.
        Present(types.AddRow<TextWriter>(row.Name, row.Read), CategoryPath::PLAYGAMES, row.Title, row.Description)
            .Field(row.Field, &TextWriter::m_Destination);
    }
}

void RegisterAchievements(TypeRegistry& types) {
    constexpr const char* kFolder = CategoryPath::ACHIEVEMENTS;
    // One note serves several nodes, which is why it speaks of unlocking, revealing and
    // incrementing together.
    const ParameterNote id{
        "Achievement ID",
        "The ID of the achievement to unlock, reveal or increment. This can be a raw Google Play "
        "Games achievement ID (alphanumeric string), or an alias that was previously configured by a "
        "call to AddIdMapping()."};

    Present(Add<InstructionIncrementAchievement>(types), kFolder, "Play Games Increment Achievement",
            "Increment an achievement.");
    Present(
        Add<InstructionReportProgress>(types), kFolder, "Play Games Report Progress",
        "Reports the progress of an achievement (reveal and unlock). This method attempts to implement the expected "
        "behavior of ISocialPlatform.ReportProgress as closely as possible.",
        {id,
         {"Progress",
          "To unlock an achievement, set a value of 100.0f.To reveal an achievement that was previously hidden "
          "without unlocking it, set a value of 0.0f."}});
    Present(Add<InstructionRevealAchievement>(types), kFolder, "Play Games Reveal Achievement",
            "Reveals an achievement.", {id});
    Present(Add<InstructionUnlockAchievement>(types), kFolder, "Play Games Unlock Achievement",
            "Reveal and unlock an achievement.", {id});
    Present(Add<InstructionShowAchievementsUI>(types), kFolder, "Play Games Show Achievements UI",
            "Shows the standard Google Play Games achievements user interface, which allows the player to browse their "
            "achievements.");
}

// Both nodes describe the ID as text; only the one that opens the UI accepts an empty ID as a
// request for all boards.
void RegisterLeaderboards(TypeRegistry& types) {
    Present(Add<InstructionOpenLeaderBoardUI>(types), CategoryPath::LEADERBOARD, "Play Games Open Leader Board UI",
            "Shows the standard Google Play Games leaderboards user interface, which allows the player to browse their "
            "leaderboards.",
            {{"Leaderboard Id", "Can be null meaning all leaderboards."},
             {"Timespan", "Timespan to display scores in the leaderboard."},
             {"Leader Board ID", "An optional field"}});
    Present(Add<InstructionReportScore>(types), CategoryPath::LEADERBOARD, "Play Games Report Score",
            "Submits the score for the currently signed-in player to the leaderboard associated with a specific id and "
            "metadata (such as something the player did to earn the score).",
            {{"Score", "Score to report."},
             {"Leaderboard", "The leaderboard id."},
             {"Metadata", "Metadata about the score. (Optional)."}});
}

}  // namespace

// Called once from RegisterTypes. The groups with several nodes have helpers of their own; the
// nodes for events and saved games, one each, are registered here directly.
void RegisterRequests(TypeRegistry& types) {
    RegisterSignIn(types);
    RegisterTextWriters(types);
    RegisterAchievements(types);
    RegisterLeaderboards(types);
    Present(Add<InstructionIncrementEvent>(types), CategoryPath::EVENTS, "Play Games Increment Event",
            "Increments the indicated event.",
            {{"Event Id", "The ID of the event to increment."},
             {"Steps To Increment", "The number of steps to increment by."}});
    Present(Add<InstructionOpenSaveLoadUI>(types), CategoryPath::SAVEDGAMES, "Play Games Open Save Load UI",
            "Shows the select saved game UI with the indicated configuration.",
            {{"UI Title", "The user-visible title of the displayed selection UI."},
             {"Max Num To Display",
              "The maximum number of saved games the UI may display. This value must be greater than 0."},
             {"Allow Create New", "If set to true, show UI that will allow the user to create a new saved game."},
             {"Allow Delete", "If set to true show UI that will allow the user to delete a saved game."}});
}

}  // namespace playservices
