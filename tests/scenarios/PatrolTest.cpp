/*
 * Tests the patrol scene in two ways. Play turns key presses into a replay, runs the whole program
 * on it and hands back its log, while AwarenessAt and the gamekeeper's test load the scene into
 * the fixture's own engine and read its objects. Folder belongs to one test: a second Play in the
 * same test finds the saves of the first, and the next test starts with an empty folder.
 */
#include <gmock/gmock.h>

#include "perception/Perception.h"
#include "platform/scripting/variables/Variables.h"
#include "support/EngineTest.h"
#include "support/Program.h"

namespace perception {
namespace {

using testing::HasSubstr;
using testing::Not;

struct PatrolTest : support::EngineTest {
    struct Press {
        char Key;
        // Seconds into the run at which the key goes down and comes up again.
        double From, Until;
    };

    /// The log of the real program, whose saves outlast it.
    std::string Play(double seconds, std::initializer_list<Press> presses) {
        Json input = Json::Array();
        // A press becomes two entries: {'w', 0.5, 2.8} sets the control to 1 at 0.5 s and back to
        // 0 at 2.8 s. Without the second entry nothing in the replay would let go of the key.
        for (const auto& [key, from, until] : presses) {
            const std::string control = Format("<Keyboard>/{0}", key);
            input.Append(Json::Object({{"at", from}, {"control", control}, {"value", 1}}));
            input.Append(Json::Object({{"at", until}, {"control", control}, {"value", 0}}));
        }
        const auto run = support::RunProgram({"patrol", "--headless", "--seconds", Format("{0}", seconds), "--data-dir",
                                              Folder.Path(), "--input", Folder.Write("input.json", input.Dump())});
        // An ASSERT cannot be used in a function that returns a value, so a bad status is recorded
        // here and the caller still gets the log.
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        return run.Log;
    }

    /// The gatekeeper's awareness after the player has stood there for a second.
    float AwarenessAt(
        Vector3 position, const std::function<void()>& prepare = [] {}) {
        // A restart for each measurement keeps the awareness gained in one from adding to the
        // next.
        Restart();
        Scene::Load("patrol");
        FindPlayer()->SetPosition(position);
        // This has to come after the load, because it looks up objects of the scene, and before
        // the second in which awareness builds up.
        prepare();
        RunSeconds(1);
        return Scene::Find("Gatekeeper")->GetComponent<Perception>()->AwarenessOf(FindPlayer());
    }

    support::TemporaryFolder Folder;
};

TEST_F(PatrolTest, WalkingIntoTheLightRaisesTheAlarmWhichDiesDownAfterwards) {
    // The whole log is compared, so an extra line or another order fails as well.
    EXPECT_EQ(Play(14, {{'w', 0.5, 2.8}, {'s', 5, 7.5}}),
              "Gatekeeper: what was that?\n"
              "Gatekeeper: who goes there?\n"
              "Gatekeeper: intruder!\n"
              "Gatekeeper: must have been the wind\n");
}

TEST_F(PatrolTest, TheWallDarknessAndCamouflageKeepAwarenessDown) {
    const Vector3 inTheOpen{0, 0.9f, 1};
    const Vector3 behindTheWall{-3.5f, 0.9f, 0.2f};
    // The inner lambda copies the pointer, since the parameter is gone by the time AwarenessAt
    // calls it.
    const auto without = [](const char* name) { return [name] { Scene::Find(name)->SetActive(false); }; };

    EXPECT_NEAR(AwarenessAt(inTheOpen), 0.5, 0.02);
    EXPECT_EQ(AwarenessAt(inTheOpen, without("Lamp")), 0);
    EXPECT_EQ(AwarenessAt(behindTheWall), 0);
    // The same spot without the wall shows that the 0 above is the wall's doing and not a matter
    // of distance or light.
    EXPECT_GT(AwarenessAt(behindTheWall, without("Wall")), 0.3);

    const auto camouflage = [] { FindPlayer()->GetComponent<LocalNameVariables>()->Set("camouflage", 0.7); };
    // Camouflage of 0.7 leaves 0.3 of the awareness measured in the open: 0.5 * 0.3 = 0.15.
    EXPECT_NEAR(AwarenessAt(inTheOpen, camouflage), 0.15, 0.02);
}

TEST_F(PatrolTest, TheGeneratorDrownsAWhistle) {
    const std::string log = Play(3, {{'w', 0, 1.8}, {'e', 2.5, 2.6}});
    // This proves that there was a whistle to hear; without it, the mechanic's silence below would
    // mean nothing.
    EXPECT_THAT(log, HasSubstr("Gatekeeper: heard a whistle"));
    EXPECT_THAT(log, Not(HasSubstr("Mechanic"))) << "though he is within its radius";
}

TEST_F(PatrolTest, TheGamekeeperFollowsTheTrailRoundItsCorners) {
    Scene::Load("patrol");
    RunSeconds(22);
    const Vector3 gamekeeper = Scene::Find("Gamekeeper")->Position();
    EXPECT_NEAR(gamekeeper.z, 20, 0.5);
    EXPECT_LT(Distance(gamekeeper, Scene::Find("Poacher")->Position()), 6);
}

TEST_F(PatrolTest, TheOpenStrongboxIsNoticedRelayedAndRememberedAfterARestart) {
    const Press ahead{'w', 0.5, 3}, aside{'d', 3.5, 4}, back{'s', 4.2, 4.8};
    const std::string first = Play(6, {ahead, aside, back, {'k', 5.5, 5.6}});
    EXPECT_THAT(first, HasSubstr("Gatekeeper: the strongbox is open!"));
    EXPECT_THAT(first, HasSubstr("Mechanic: understood"));

    // The mechanic faces away from the strongbox, which is shut again, so what he knows comes from the saved game.
    const std::string second = Play(6, {{'l', 0.1, 0.2}, ahead, aside, back});
    EXPECT_THAT(second, HasSubstr("Gatekeeper: the strongbox is open!"));
    // The gatekeeper's line above shows that the news came up again, so the missing answer means
    // that the mechanic knew it already.
    EXPECT_THAT(second, Not(HasSubstr("Mechanic: understood")));
}

}  // namespace
}  // namespace perception
