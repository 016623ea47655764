/*
 * Offers scripts two conditions and one instruction for quests, which RegisterQuestNodes at the
 * end adds to the type registry. Both conditions fetch a journal through a getter field that
 * starts out as the player, then ask that journal about tracking, so they answer false when no
 * journal is found. The instruction sets which quest states a list shows and then waits.
 */
#include <algorithm>

#include "game/Registration.h"
#include "platform/actors/quests/QuestViews.h"
#include "platform/scene/Wait.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"

namespace game {
namespace {

class ConditionQuestsIsAnyQuestTracked final : public Condition {
public:
    SceneObjectGetterField m_Journal = Role::Player;

    static void Describe(TypeBuilder<ConditionQuestsIsAnyQuestTracked>& type) {
        type.Title("Is Any Quest Tracked")
            .Category("Quests/Is Any Quest Tracked")
            .Field("m_Journal", &ConditionQuestsIsAnyQuestTracked::m_Journal);
    }
    bool Run(const Args& args) const override {
        const Ref<Journal> journal = m_Journal.Get<Journal>(args);
        // The journal is asked by quest but its entries give ids, so each id is looked up in the
        // repository first. The search stops at the first tracked quest, and a journal without
        // entries gives false.
        return journal && std::ranges::any_of(journal->QuestEntries(), [&](const QuestEntry& entry) {
                   return journal->IsQuestTracking(QuestsRepository::Find(entry.QuestID));
               });
    }
};

class ConditionQuestsIsQuestTracked final : public Condition {
public:
    SceneObjectGetterField m_Journal = Role::Player;
    QuestGetterField m_Quest;

    static void Describe(TypeBuilder<ConditionQuestsIsQuestTracked>& type) {
        type.Title("Is Quest Tracked")
            .Category("Quests/Is Quest Tracked")
            .Field("m_Journal", &ConditionQuestsIsQuestTracked::m_Journal)
            .Field("m_Quest", &ConditionQuestsIsQuestTracked::m_Quest);
    }
    std::string Summary() const override { return Format("is {0} Tracked", m_Quest); }
    bool Run(const Args& args) const override {
        const Ref<Journal> journal = m_Journal.Get<Journal>(args);
        // The journal is tested first, so the quest getter is not evaluated when there is none.
        return journal && journal->IsQuestTracking(m_Quest.Get(args));
    }
};

/// Works on the platform's list, not on the game's own, and takes a second with or without one.
class QuestFilterShow final : public Instruction {
public:
    Ref<QuestListUI> m_QuestListUI;
    StateFlags m_FilterBy = StateFlags::Active;

    static void Describe(TypeBuilder<QuestFilterShow>& type) {
        type.Title("Quest Filter")
            .Category("Quests/Quest Filter")
            .Field("m_QuestListUI", &QuestFilterShow::m_QuestListUI)
            .Field("m_FilterBy", &QuestFilterShow::m_FilterBy);
    }
    std::string Title() const override { return Format("Filter Quest List UI to: {0}", m_FilterBy); }
    Task<> Run(Args) override {
        if (m_QuestListUI) m_QuestListUI->SetShow(m_FilterBy);
        // The filter is already set when this wait begins, so the pause only delays whatever
        // awaits the task.
        return Delay(kPauseMilliseconds);
    }

private:
    static constexpr int kPauseMilliseconds = 1000;
};

}  // namespace

void RegisterQuestNodes(TypeRegistry& types) {
    types.Add<ConditionQuestsIsAnyQuestTracked, ConditionQuestsIsQuestTracked, QuestFilterShow>();
}

}  // namespace game
