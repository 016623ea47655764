/*
 * Fills the quest list in sort order and handles the selection and tracking operations of its
 * rows. A refresh collects the quests, fits the rows to their number, sorts, and fills row by row.
 * Selecting stores the quest before raising the signal, so handlers can already read it back.
 */
#include "game/quests/QuestScreens.h"

#include <algorithm>

#include "platform/scene/Wait.h"

namespace game {
namespace {

struct QuestSelection {
    Ref<Quest> Last;
    Signal<Ref<Journal>, Ref<Quest>> Changed;
};

}  // namespace

int QuestListUIDreadmire::SortQuests(const Quest& a, const Quest& b) {
    // Comparing instead of subtracting cannot overflow: orders 2 and 5 give 0 - 1 = -1.
    return (a.m_SortOrder > b.m_SortOrder) - (a.m_SortOrder < b.m_SortOrder);
}

void QuestListUIDreadmire::RefreshUI() {
    std::vector<Ref<Quest>> quests = CollectQuests();
    if (!RebuildRows(quests.size())) return;
    // Quests with equal sort orders keep the order in which they were collected.
    std::ranges::stable_sort(quests, [](Ref<Quest> a, Ref<Quest> b) { return SortQuests(*a, *b) < 0; });
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (const Ref<QuestUI> row = ComponentCache::Get<QuestUI>(Row(i))) row->RefreshUI(m_CurrentJournal, quests[i]);
    }
    EventRefreshUI.Raise();
}

ResumableRoutine QuestListUIDreadmire::LookAgain() {
    co_await NextFrame();
    // The list may have been disabled during the awaited frame, and is then left alone.
    if (IsActiveAndEnabled()) OnEnable();
}

Signal<Ref<Journal>, Ref<Quest>>& QuestUI::EventSelect() {
    return Service<QuestSelection>().Changed;
}

Ref<Quest> QuestUI::UI_LastQuestSelected() {
    return Service<QuestSelection>().Last;
}

void QuestUI::ToggleTracking(Ref<Journal> journal, Ref<Quest> quest) {
    if (!journal) return;
    journal->IsQuestTracking(quest) ? journal->UntrackQuest(quest) : journal->TrackQuest(quest);
}

void QuestUI::SelectQuestUI(Ref<Journal> journal, Ref<Quest> quest) {
    Service<QuestSelection>().Last = quest;
    EventSelect().Raise(journal, quest);
}

void QuestUI::Describe(TypeBuilder<QuestUI>& type) {
    type.Base<TQuestUI>()
        .Operation("ToggleTracking", [](QuestUI& row) { ToggleTracking(row.ShownJournal(), row.ShownQuest()); })
        .Operation("SelectQuestUI", [](QuestUI& row) { SelectQuestUI(row.ShownJournal(), row.ShownQuest()); })
        .Operation("DeselectQuestUI", [](QuestUI&) { DeselectQuestUI(); });
}

}  // namespace game
