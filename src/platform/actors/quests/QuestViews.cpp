/*
 * Shows a journal's quests as rows of interface objects. Enabling a list finds its journal and
 * subscribes to the change event; from then on a change to the journal rebuilds the rows, as does
 * a new choice of states. A refresh collects the quests that pass the filter, makes as many rows
 * and hands each row its quest. The rows do not listen to the journal themselves, so they are as
 * fresh as their last Refresh.
 */
#include "platform/actors/quests/QuestViews.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void TQuestUI::Describe(TypeBuilder<TQuestUI>& type) {
    type.Field("m_Title", &TQuestUI::m_Title)
        .Field("m_Description", &TQuestUI::m_Description)
        .Field("m_IfTracking", &TQuestUI::m_IfTracking)
        .Field("m_IfCompleted", &TQuestUI::m_IfCompleted);
}

void TQuestUI::Refresh(Ref<Journal> journal, Ref<Quest> quest) {
    // Stored before the check, so ShownJournal and ShownQuest report a missing one too, while the
    // parts keep what they last showed.
    m_Journal = journal;
    m_Quest = quest;
    if (!journal || !quest) return;
    if (m_Title) m_Title->SetText(quest->Title);
    if (m_Description) m_Description->SetText(quest->Description);
    if (m_IfTracking) m_IfTracking->SetActive(journal->IsQuestTracking(quest));
    if (m_IfCompleted) m_IfCompleted->SetActive(journal->StateOf(quest) == StateFlags::Completed);
}

void TQuestListUI::Describe(TypeBuilder<TQuestListUI>& type) {
    type.Base<SceneComponent>()
        .Field("m_Journal", &TQuestListUI::m_Journal)
        .Field("m_Filter", &TQuestListUI::m_Filter)
        .Field("m_Content", &TQuestListUI::m_Content)
        .Field("m_Prefab", &TQuestListUI::m_Prefab)
        .Operation("SetShow", &TQuestListUI::SetShow)
        .Operation("RefreshUI", &TQuestListUI::RefreshUI);
}

void TQuestListUI::SetShow(StateFlags states) {
    m_Filter.Show = states;
    RefreshUI();
}

std::vector<Ref<Quest>> TQuestListUI::CollectQuests() const {
    std::vector<Ref<Quest>> quests;
    if (!m_CurrentJournal) return quests;
    for (const QuestEntry& entry : m_CurrentJournal->QuestEntries()) {
        // Entries hold just an id, so the title and the hidden flag have to come from the
        // repository.
        const Ref<Quest> quest = QuestsRepository::Find(entry.QuestID);
        if (quest && m_Filter.Check(*quest, entry)) quests.push_back(quest);
    }
    return quests;
}

void TQuestListUI::OnEnable() {
    // Lets go of the former journal before m_CurrentJournal is overwritten, after which it could
    // no longer be reached. The qualified name runs this class's version even if a derived class
    // overrides it.
    TQuestListUI::OnDisable();
    m_CurrentJournal = m_Journal.Get<Journal>(Owner());
    if (!m_CurrentJournal) return;
    m_CurrentJournal->EventQuestChange.Subscribe(this, &TQuestListUI::OnQuestsChange);
    RefreshUI();
}

// m_CurrentJournal is kept, so a disabled list can still collect its quests when SetShow refreshes
// it.
void TQuestListUI::OnDisable() {
    if (m_CurrentJournal) m_CurrentJournal->EventQuestChange.Unsubscribe(this, &TQuestListUI::OnQuestsChange);
}

bool TQuestListUI::RebuildRows(std::size_t count) {
    if (!m_Content || !m_Prefab) return false;
    RebuildChildren(m_Content->Owner(), m_Prefab, static_cast<int>(count));
    return true;
}

// Follows m_Content without a check, so call it only after RebuildRows has returned true.
Ref<SceneObject> TQuestListUI::Row(std::size_t index) const {
    return m_Content->Owner().Child(static_cast<int>(index));
}

void QuestListUI::RefreshUI() {
    const std::vector<Ref<Quest>> quests = CollectQuests();
    if (!RebuildRows(quests.size())) return;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        // Row i belongs to quests[i]. A row whose prefab has no TQuestUI stays as it was copied.
        if (const Ref<TQuestUI> row = ComponentCache::Get<TQuestUI>(Row(i))) row->Refresh(m_CurrentJournal, quests[i]);
    }
}

}  // namespace platform
