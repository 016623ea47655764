/*
 * Checks that quest lists, the quest selection and the filter node follow the journal of the
 * player. The fixture provides four quests and a setting that lists three of them, then spawns a
 * journal and activates the quests out of order. Tests change the journal, click rows or run
 * script nodes, and read the rows back as one string of titles. Whether a list is spawned before
 * or after the journal, and how many frames run in between, decides which journal it shows, so the
 * order of the spawn calls matters.
 */
#include "game/quests/QuestScreens.h"

#include "game/GameTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {
namespace {

class QuestScreensTest : public GameTest {
protected:
    QuestScreensTest() {
        Provide("c", R"({"ID": "c", "Title": "C", "m_SortOrder": 3})");
        Provide("a", R"({"ID": "a", "Title": "A", "m_SortOrder": 1})");
        Provide("b", R"({"ID": "b", "Title": "B", "m_SortOrder": 2})");
        // Missing from the Quests setting below, so the journal can hold this quest while the
        // lists show no "?" for it.
        Provide("stray", R"({"ID": "stray", "Title": "?"})");
        Provide("settings/quests.general", R"({"Quests": ["a", "b", "c"]})");
    }

    static Ref<Quest> Named(const char* name) { return Assets::Load<Quest>(name); }
    Ref<Journal> SpawnJournal() {
        const auto journal = SpawnWith<Journal>();
        SetPlayer(journal->Owner());
        // The order differs from m_SortOrder on purpose: a list that kept the order of activation
        // would read CAB instead of ABC.
        for (const char* name : {"c", "stray", "a", "b"}) journal->ActivateQuest(Named(name));
        return journal;
    }
    Ref<SceneObject> SpawnList(const char* type = "QuestListUIDreadmire") {
        return Spawn(Format(R"({{"name": "List", "components": [{{"type": "RectTransform"}}, {{"type": "{0}",
            "m_Content": ".", "m_Prefab": {{"template": "templates/screens/quest-row"}}}}]}})",
                            type));
    }
    // Joins the titles in child order, so rows A, B and C read "ABC" and a list without rows gives
    // an empty string. Each row needs a Title child with a TextLabel, because both lookups are
    // dereferenced unchecked.
    static std::string Titles(Ref<SceneObject> list) {
        std::string titles;
        for (const auto& row : list->Children()) titles += row->Find("Title")->GetComponent<TextLabel>()->Text;
        return titles;
    }
};

TEST_F(QuestScreensTest, TheListShowsKnownQuestsInOrderAndFollowsTheJournal) {
    const auto journal = SpawnJournal();
    const auto list = SpawnList();
    EXPECT_EQ(Titles(list), "ABC");
    RunFrames(3);

    // Counting starts after the list has settled, so the single rebuild expected below belongs to
    // CompleteQuest alone.
    int rebuilds = 0;
    list->GetComponent<QuestListUIDreadmire>()->EventRefreshUI.Subscribe([&] { ++rebuilds; });
    journal->CompleteQuest(Named("a"));
    EXPECT_EQ(Titles(list), "BC");
    EXPECT_EQ(rebuilds, 1);
    list->GetComponent<QuestListUIDreadmire>()->SetShow(StateFlags::Completed);
    EXPECT_EQ(Titles(list), "A");
}

TEST_F(QuestScreensTest, AFrameAfterItsStartTheListGoesOverToTheJournalOfThatMoment) {
    const auto early = SpawnList();
    const auto first = SpawnJournal();
    const auto switched = SpawnList();
    const auto disabled = SpawnList();
    RunFrames();
    // This list was spawned before there was any journal, and one frame later it is still empty
    // although the first journal exists by now.
    EXPECT_EQ(Titles(early), "");
    disabled->GetComponent<QuestListUIDreadmire>()->SetEnabled(false);
    const auto second = SpawnJournal();
    RunFrames();
    EXPECT_EQ(Titles(early), "ABC");
    // Going over to the second journal has to release the first one, and that includes the
    // subscription of the disabled list.
    EXPECT_FALSE(first->EventQuestChange.HasSubscribers());

    second->CompleteQuest(Named("b"));
    EXPECT_EQ(Titles(switched), "AC");
    // The disabled list keeps the rows it had, while the enabled one drops B.
    EXPECT_EQ(Titles(disabled), "ABC");
}

TEST_F(QuestScreensTest, ClickingARowSelectsItsQuestAndTogglesTheTracking) {
    const char* kAny = R"("ConditionQuestsIsAnyQuestTracked")";
    EXPECT_FALSE(Ask(kAny));
    SpawnJournal()->TrackQuest(Named("stray"));
    // Tracking a quest that the setting does not list does not count as tracking any quest.
    EXPECT_FALSE(Ask(kAny));
    std::vector<Ref<Quest>> selections;
    QuestUI::EventSelect().Subscribe([&](Ref<Journal>, Ref<Quest> quest) { selections.push_back(quest); });

    // Rows are sorted a, b, c, so the child at index 1 stands for b.
    const auto row = SpawnList()->Child(1);
    row->GetComponent<Button>()->OnClick.Raise();
    EXPECT_EQ(QuestUI::UI_LastQuestSelected(), Named("b"));
    EXPECT_TRUE(row->Find("Tracked")->IsActiveSelf());
    EXPECT_TRUE(Ask(kAny));
    EXPECT_TRUE(Ask(R"({"type": "ConditionQuestsIsQuestTracked", "m_Quest": "b"})"));
    EXPECT_FALSE(Ask(R"({"type": "ConditionQuestsIsQuestTracked", "m_Quest": "a"})"));

    row->GetComponent<Button>()->OnClick.Raise();
    EXPECT_FALSE(Ask(kAny));
    QuestUI::DeselectQuestUI();
    // The second click ends the tracking but still selects b, and deselecting is announced as an
    // empty quest, which makes three entries.
    EXPECT_EQ(selections, (std::vector<Ref<Quest>>{Named("b"), Named("b"), {}}));
}

TEST_F(QuestScreensTest, TheFilterNodeDrivesThePlainListAndAlwaysTakesASecond) {
    SpawnJournal()->FailQuest(Named("a"));
    const auto list = SpawnList("QuestListUI");
    // The plain list does not sort by m_SortOrder. The result matches the order of activation c,
    // stray, a, b without the stray and the failed a.
    EXPECT_EQ(Titles(list), "CB");
    // With the time scale at zero the nodes can finish only if their second runs on unscaled time.
    Time::SetScale(0);
    const Task<> with = Do(R"({"type": "QuestFilterShow", "m_QuestListUI": "List", "m_FilterBy": "Failed"})");
    // A node without a list has nothing to filter, yet it must take as long as the other one.
    const Task<> without = Do(R"("QuestFilterShow")");
    EXPECT_EQ(Titles(list), "A");
    RunSeconds(0.95);
    EXPECT_FALSE(with.IsDone() || without.IsDone());
    RunSeconds(0.1);
    EXPECT_TRUE(with.IsDone() && without.IsDone());
}

}  // namespace
}  // namespace game
