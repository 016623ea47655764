#pragma once

#include "platform/actors/quests/Quest.h"

namespace platform {

/// The state of a quest, or a set of such states.
enum class StateFlags { Inactive = 1, Active = 2, Completed = 4, Failed = 8 };

constexpr bool Includes(StateFlags states, StateFlags state) {
    return (static_cast<int>(states) & static_cast<int>(state)) != 0;
}

struct QuestEntry {
    IdString QuestID;
    StateFlags State = StateFlags::Inactive;
    bool IsTracking = false;

    static void Describe(TypeBuilder<QuestEntry>& type);
};

/// Which quests a screen shows.
struct QuestFilter {
    StateFlags Show = StateFlags::Active;
    bool ShowHidden = false;
    bool HideUntracked = false;

    static void Describe(TypeBuilder<QuestFilter>& type);

    bool Check(const Quest& quest, const QuestEntry& entry) const;
};

/// The quests that someone has been given. A quest goes from inactive to active, and from there to completed or
/// failed; any other step is passed over. Only an active quest can be tracked.
class Journal final : public SceneComponent {
public:
    /// Raised when a quest's state or tracking has changed; with none, when any may have.
    Signal<Ref<Quest>> EventQuestChange;

    static void Describe(TypeBuilder<Journal>& type);

    /// In the order in which the quests were given.
    const std::vector<QuestEntry>& QuestEntries() const { return m_Entries; }
    void Restore(std::vector<QuestEntry> entries);

    StateFlags StateOf(Ref<Quest> quest) const;
    void ActivateQuest(Ref<Quest> quest);
    void CompleteQuest(Ref<Quest> quest) { End(quest, StateFlags::Completed); }
    void FailQuest(Ref<Quest> quest) { End(quest, StateFlags::Failed); }

    bool IsQuestTracking(Ref<Quest> quest) const;
    void TrackQuest(Ref<Quest> quest) { SetTracking(quest, true); }
    void UntrackQuest(Ref<Quest> quest) { SetTracking(quest, false); }

private:
    const QuestEntry* EntryOf(Ref<Quest> quest) const;
    void Write(Ref<Quest> quest, StateFlags state, bool isTracking);
    void End(Ref<Quest> quest, StateFlags outcome);
    void SetTracking(Ref<Quest> quest, bool isTracking);

    std::vector<QuestEntry> m_Entries;
};

}  // namespace platform
