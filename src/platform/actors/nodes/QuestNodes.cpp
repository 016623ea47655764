/*
 * Gives scripts and saved games a way into a `Journal`. A condition tests a quest's state, a
 * memory carries the journal's entries into a token and back, and a table of steps is turned into
 * instructions that change quests. The condition and the memory look the journal up on a scene
 * object at each call and keep no reference to it. The classes are local to this file, so
 * RegisterQuestNodes is what makes them known outside.
 */
#include "platform/actors/nodes/ActorNodes.h"
#include "platform/actors/quests/Journal.h"
#include "platform/scripting/NodeTable.h"
#include "platform/scripting/saving/Remember.h"

namespace platform {
namespace {

class ConditionQuestState final : public Condition {
public:
    SceneObjectGetterField m_Journal = Role::Player;
    QuestGetterField m_Quest;
    StateFlags m_State = StateFlags::Active;

    static void Describe(TypeBuilder<ConditionQuestState>& type) {
        type.Title("Quest State")
            .Category("Quests/Quest State")
            .Field("m_Journal", &ConditionQuestState::m_Journal)
            .Field("m_Quest", &ConditionQuestState::m_Quest)
            .Field("m_State", &ConditionQuestState::m_State);
    }
    std::string Summary() const override { return Format("{0} is {1}", m_Quest, m_State); }
    // Without a journal this is false for any state asked for. Without a quest StateOf answers
    // Inactive, so a test for Inactive passes. m_State may hold several flags: Active and
    // Completed are 2 | 4 = 6, and a completed quest gives 6 & 4 = 4, which is true.
    bool Run(const Args& args) const override {
        const Ref<Journal> journal = m_Journal.Get<Journal>(args);
        return journal && Includes(m_State, journal->StateOf(m_Quest.Get(args)));
    }
};

struct TokenJournal : Token {
    std::vector<QuestEntry> m_Entries;

    static void Describe(TypeBuilder<TokenJournal>& type) { type.Field("m_Entries", &TokenJournal::m_Entries); }
};

class MemoryJournal final : public Memory {
public:
    static void Describe(TypeBuilder<MemoryJournal>& type) { type.Title("Journal"); }

    std::shared_ptr<Token> GetToken(SceneObject& target) const override {
        const Ref<Journal> journal = target.GetComponent<Journal>();
        if (!journal) return nullptr;
        const auto token = New<TokenJournal>();
        token->m_Entries = journal->QuestEntries();
        return token;
    }
    // A token of another type, or a target that has lost its journal, leaves everything as it is.
    // Otherwise the saved entries replace the present ones; the two are not merged.
    void OnRemember(SceneObject& target, const Token& token) const override {
        const auto* saved = dynamic_cast<const TokenJournal*>(&token);
        const Ref<Journal> journal = target.GetComponent<Journal>();
        if (saved && journal) journal->Restore(saved->m_Entries);
    }
};

struct QuestStep {
    const char* Verb;
    const char* Text;
    // The journal's methods share this signature, which is what lets one loop register them all.
    void (Journal::*Take)(Ref<Quest>);
};

constexpr QuestStep kQuestSteps[] = {
    {"Activate", "Activate {1} in {0}", &Journal::ActivateQuest},
    {"Complete", "Complete {1} in {0}", &Journal::CompleteQuest},
    {"Fail", "Fail {1} in {0}", &Journal::FailQuest},
    {"Track", "Track {1} in {0}", &Journal::TrackQuest},
};

}  // namespace

void RegisterQuestNodes(TypeRegistry& types) {
    types.Add<ConditionQuestState, MemoryJournal, TokenJournal>();

    NodeTable<Journal> journals(types, "m_Journal", DefaultTo<Role::Player>);
    for (const QuestStep& step : kQuestSteps) {
        // The verb is part of the type's name, so the row "Fail" becomes InstructionQuestFail.
        // Content that names the type depends on that spelling.
        journals.AddInstruction(Format("InstructionQuest{0}", step.Verb), step.Text, "m_Quest", Ref<Quest>(), step.Take)
            .Title(Format("{0} Quest", step.Verb))
            .Category(Format("Quests/{0} Quest", step.Verb));
    }
}

}  // namespace platform
