#pragma once

#include "game/Module.h"
#include "platform/actors/quests/QuestViews.h"

namespace game {

/// The game's list of quests, in their sort order.
class QuestListUIDreadmire final : public TQuestListUI {
public:
    /// Raised after every rebuild.
    Signal<> EventRefreshUI;

    static int SortQuests(const Quest& a, const Quest& b);
    void RefreshUI() override;

    int ExecutionOrder() const override { return 51; }

private:
    void OnStart() override { StartRoutine(LookAgain()); }

    /// The journal may come into being after the list.
    ResumableRoutine LookAgain();
};

/// A row of that list. All rows share one selection.
class QuestUI final : public TQuestUI {
public:
    /// Raised with neither a journal nor a quest when the selection is dropped.
    static Signal<Ref<Journal>, Ref<Quest>>& EventSelect();
    static Ref<Quest> UI_LastQuestSelected();

    static void ToggleTracking(Ref<Journal> journal, Ref<Quest> quest);
    static void SelectQuestUI(Ref<Journal> journal, Ref<Quest> quest);
    static void DeselectQuestUI() { SelectQuestUI({}, {}); }

    /// A row's buttons bind to the three operations above, which then work on the row's own quest.
    static void Describe(TypeBuilder<QuestUI>& type);

    void RefreshUI(Ref<Journal> journal, Ref<Quest> quest) { Refresh(journal, quest); }

    int ExecutionOrder() const override { return 51; }
};

}  // namespace game
