/*
 * Keeps a list of quest entries and guards the steps between their states. The public steps check
 * the present state first and then go through Write, which stores the entry and raises the change
 * event. Restore is the exception: it swaps the whole list without checks and raises the event
 * once with no quest.
 */
#include "platform/actors/quests/Journal.h"

#include <algorithm>

namespace platform {

void QuestEntry::Describe(TypeBuilder<QuestEntry>& type) {
    type.Field("QuestID", &QuestEntry::QuestID)
        .Field("State", &QuestEntry::State)
        .Field("IsTracking", &QuestEntry::IsTracking);
}

void QuestFilter::Describe(TypeBuilder<QuestFilter>& type) {
    type.Field("Show", &QuestFilter::Show)
        .Field("ShowHidden", &QuestFilter::ShowHidden)
        .Field("HideUntracked", &QuestFilter::HideUntracked);
}

bool QuestFilter::Check(const Quest& quest, const QuestEntry& entry) const {
    // The three tests must all pass. With Show at Active | Failed (2 | 8 = 10) a completed entry
    // gives 10 & 4 = 0 and is left out, whatever the other two say.
    return Includes(Show, entry.State) && (ShowHidden || !quest.IsHidden) && (entry.IsTracking || !HideUntracked);
}

void Journal::Describe(TypeBuilder<Journal>& type) {
    type.Field("Entries", &Journal::m_Entries);
}

void Journal::Restore(std::vector<QuestEntry> entries) {
    m_Entries = std::move(entries);
    EventQuestChange.Raise({});
}

StateFlags Journal::StateOf(Ref<Quest> quest) const {
    const QuestEntry* entry = EntryOf(quest);
    return entry ? entry->State : StateFlags::Inactive;
}

void Journal::ActivateQuest(Ref<Quest> quest) {
    // The null test is needed here, since StateOf reports a missing quest as Inactive and Write
    // would then follow the null reference.
    if (quest && StateOf(quest) == StateFlags::Inactive) Write(quest, StateFlags::Active, false);
}

bool Journal::IsQuestTracking(Ref<Quest> quest) const {
    const QuestEntry* entry = EntryOf(quest);
    return entry && entry->IsTracking;
}

// The result points into m_Entries and holds until the list next changes.
const QuestEntry* Journal::EntryOf(Ref<Quest> quest) const {
    if (!quest) return nullptr;
    const auto entry = std::ranges::find(m_Entries, quest->ID, &QuestEntry::QuestID);
    return entry == m_Entries.end() ? nullptr : &*entry;
}

// Needs a quest: End and SetTracking ensure it by asking for Active, which a null quest never is.
// An entry already there is overwritten in its place, so the order stays; a new one goes to the
// end.
void Journal::Write(Ref<Quest> quest, StateFlags state, bool isTracking) {
    const auto entry = std::ranges::find(m_Entries, quest->ID, &QuestEntry::QuestID);
    (entry == m_Entries.end() ? m_Entries.emplace_back() : *entry) = {quest->ID, state, isTracking};
    // Raised after the entry is stored, so listeners that ask the journal see the new state.
    EventQuestChange.Raise(quest);
}

void Journal::End(Ref<Quest> quest, StateFlags outcome) {
    // Ending a quest also clears its tracking, as only active quests may have it.
    if (StateOf(quest) == StateFlags::Active) Write(quest, outcome, false);
}

void Journal::SetTracking(Ref<Quest> quest, bool isTracking) {
    // Asking for the tracking a quest already has raises no event.
    if (StateOf(quest) != StateFlags::Active || IsQuestTracking(quest) == isTracking) return;
    Write(quest, StateFlags::Active, isTracking);
}

}  // namespace platform
