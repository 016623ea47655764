#pragma once

#include "platform/actors/quests/Journal.h"

namespace platform {

class RectTransform;
class TextLabel;

/// One row of a quest list. Each of its parts may be left out.
class TQuestUI : public SceneComponent {
public:
    Ref<TextLabel> m_Title;
    Ref<TextLabel> m_Description;
    Ref<SceneObject> m_IfTracking;
    Ref<SceneObject> m_IfCompleted;

    static void Describe(TypeBuilder<TQuestUI>& type);

    void Refresh(Ref<Journal> journal, Ref<Quest> quest);
    Ref<Journal> ShownJournal() const { return m_Journal; }
    Ref<Quest> ShownQuest() const { return m_Quest; }

private:
    Ref<Journal> m_Journal;
    Ref<Quest> m_Quest;
};

/// The base of lists that keep a row for each quest of a journal that passes a filter.
class TQuestListUI : public SceneComponent {
public:
    using Family = TQuestListUI;

    SceneObjectGetterField m_Journal = Role::Player;
    QuestFilter m_Filter;
    Ref<RectTransform> m_Content;
    Ref<SceneObject> m_Prefab;  // a row

    static void Describe(TypeBuilder<TQuestListUI>& type);

    StateFlags Show() const { return m_Filter.Show; }
    void SetShow(StateFlags states);
    virtual void RefreshUI() = 0;
    /// In the journal's order. An id that the repository does not know is passed over.
    std::vector<Ref<Quest>> CollectQuests() const;

protected:
    /// Finds the journal anew, and follows its changes in place of those of the one before.
    void OnEnable() override;
    void OnDisable() override;
    void OnQuestsChange(Ref<Quest>) { RefreshUI(); }

    /// Makes the content hold that many rows. False when there is no content or no row to copy.
    bool RebuildRows(std::size_t count);
    Ref<SceneObject> Row(std::size_t index) const;

    Ref<Journal> m_CurrentJournal;
};

/// Lists the quests in the order in which they were given.
class QuestListUI final : public TQuestListUI {
public:
    void RefreshUI() override;
};

}  // namespace platform
