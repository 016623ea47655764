/*
 * Turns the manager's signals into script events. A node subscribes when it is enabled, and its
 * handler decides whether to fire. Signals that bring a status share one template, which compares
 * the answer with an awaited value; the server-side access event stores its text first, and the
 * increment event has no filter. RegisterAnswerEvents makes the template's nodes from rows that
 * pair a registered name with a signal, and registers the other two by themselves.
 */
#include "platform/scripting/Event.h"
#include "platform/scripting/Setter.h"
#include "playservices/GooglePlayGameServicesManager.h"
#include "playservices/nodes/Catalogue.h"

namespace playservices {
namespace {

using Manager = GooglePlayGameServicesManager;

/// Fires when one of the manager's events brings the answer that it waits for.
template <class Answer>
class EventOnAnswer final : public Event {
public:
    // Registered under another name for each node, such as "m_IsSuccess"; the value given at
    // registration is the default that a designer can change.
    Answer m_Awaited;

    EventOnAnswer(Signal<Answer> Manager::*source, Answer awaited) : m_Awaited(awaited), m_Source(source) {}

private:
    // The signal is looked up in the manager instance that exists at this moment, so the manager
    // must be there before the node is enabled.
    void OnEnable() override { Listen(*Manager::Instance().*m_Source, &EventOnAnswer::TriggerAction); }
    void TriggerAction(Answer answer) {
        // With true awaited, an answer of false does nothing; a node set to false fires on
        // failures instead.
        if (answer == m_Awaited) Fire();
    }

    // A pointer to a member, not to a signal, so a node can be set up before there is a manager.
    // It is not registered as a field.
    Signal<Answer> Manager::*m_Source;
};

class EventOnRequestServerSideAccess final : public Event {
public:
    TextSetterField m_Token;

    static void Describe(TypeBuilder<EventOnRequestServerSideAccess>& type) {
        type.Field("m_Token", &EventOnRequestServerSideAccess::m_Token);
    }

private:
    void OnEnable() override {
        Listen(Manager::Instance()->EventRequestServerSideAccess, &EventOnRequestServerSideAccess::TriggerAction);
    }
    void TriggerAction(const std::string& token) {
        // The token is stored before firing, so that whatever the event starts can already read
        // it.
        m_Token.Set(token, Self());
        Fire();
    }
};

class EventOnIncrementEvent final : public Event {
    void OnEnable() override { FireOn(Manager::Instance()->EventIncrementEvent); }
};

template <class Answer>
struct AnswerRow {
    const char* Name;
    const char* Folder;
    const char* Request;  // as the title words it
    // Its type ties the row to one kind of answer, so a signal of another type does not compile.
    Signal<Answer> Manager::*Source;
    const char* Parameter;  // null where the filter is not documented
};

template <class Answer>
void AddAnswerEvent(TypeRegistry& types, const AnswerRow<Answer>& row, const char* field, Answer awaited,
                    std::string_view description) {
    std::vector<ParameterNote> parameters;
    // Without a parameter name the list stays empty and the node shows no note for its filter.
    if (row.Parameter)
        parameters.push_back({row.Parameter, "Executed only if the returned status matches this property."});
    // "Increment Achievement" becomes the title "On Play Games Increment Achievement".
    Present(types.AddRow<EventOnAnswer<Answer>>(row.Name, row.Source, awaited), row.Folder,
            Format("On Play Games {0}", row.Request), description, parameters)
        .Field(field, &EventOnAnswer<Answer>::m_Awaited);
}

constexpr const char* kAchievements = CategoryPath::ACHIEVEMENTS;

// All these signals answer with a bool, so one loop can register them with the same field and
// default.
constexpr AnswerRow<bool> kSuccessEvents[] = {
    {"EventOnIncrementAchievement", kAchievements, "Increment Achievement", &Manager::EventIncrementAchievement,
     "Is Success"},
    {"EventOnReportProgress", kAchievements, "Report Progress", &Manager::EventReportProgress, "Is Success"},
    {"EventOnRevealAchievement", kAchievements, "Reveal Achievement", &Manager::EventRevealAchievement, "Is Success"},
    {"EventOnUnlockAchievement", kAchievements, "Unlock Achievement", &Manager::EventUnlockAchievement, "Is Success"},
    {"EventOnReportScore", CategoryPath::LEADERBOARD, "Report Score", &Manager::EventReportScore, nullptr},
};

}  // namespace

void RegisterAnswerEvents(TypeRegistry& types) {
    for (const AnswerRow<bool>& row : kSuccessEvents) {
        AddAnswerEvent(types, row, "m_IsSuccess", true,
                       Format("Executed when {0} status matches the property success or failed.", row.Request));
    }
    // A braced row gives the compiler no type to deduce, so Answer comes from the awaited value,
    // here UIStatus.
    AddAnswerEvent(types,
                   {"EventOnShowAchievementUI", kAchievements, "Show Achievement UI", &Manager::EventShowAchievementUI,
                    "UI Status"},
                   "m_UIStatus", UIStatus::Valid,
                   "Executed when Achievement UI is opened and matches the UI Status property.");
    AddAnswerEvent(types,
                   {"EventOnOpenLeaderBoardUI", CategoryPath::LEADERBOARD, "Open Leader Board UI",
                    &Manager::EventOpenLeaderBoardUI, nullptr},
                   "m_UIStatus", UIStatus::Valid,
                   "Executed when Leader Board UI is opened and matches the UI Status property.");
    AddAnswerEvent(types,
                   {"EventOpenSaveLoadUI", CategoryPath::SAVEDGAMES, "Open Save Load UI", &Manager::EventOpenSaveLoadUI,
                    "Select UI Status"},
                   "m_SelectUIStatus", SelectUIStatus::UserClosedUI,
                   "Executed when Save Load UI is opened and matches the Select UI Status property.");
    // The default fires on a successful sign-in; to react to a failed one, a second node with
    // another status is needed.
    AddAnswerEvent(
        types,
        {"EventOnAuthenticate", CategoryPath::PLAYGAMES, "Authenticate", &Manager::EventAuthenticate, "Sign In Status"},
        "m_SignInStatus", SignInStatus::Success,
        "Executed when user is authenticated and matches the Sign In Status property.");

    Present(types.Add<EventOnRequestServerSideAccess>("EventOnRequestServerSideAccess"), CategoryPath::PLAYGAMES,
            "On Play Games Request Server Side Access",
            "Executed when a Request Server Side Access is executed and it also returns the players Token.",
            {{"Token", "Assigns the returned token to this property."}});
    Present(types.Add<EventOnIncrementEvent>("EventOnIncrementEvent"), CategoryPath::EVENTS,
            "On Play Games Increment Event", "");
}

}  // namespace playservices
