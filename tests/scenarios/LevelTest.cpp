// The whole game, through the real program. To watch a replay: ./play --input tests/scenarios/replays/level-keys.json

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Text.h"
#include "support/Paths.h"
#include "support/Program.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// Each of these is passed to `--watch` and later looked up in the header of the output, so both
// uses need exactly the same text: an object's path, a colon, then component and field.
constexpr const char* kAmmunition = "Display/Status/Plate/Ammunition:TextLabel.Text";
constexpr const char* kNotice = "Display/Notice/Text:TextLabel.Text";
constexpr const char* kNoticeShows = "Display/Notice/Text:SceneObject.Active";
constexpr const char* kHealth = "Player:Traits.Health";
constexpr const char* kIsDriving = "Player/InCar:SceneObject.Active";
constexpr const char* kAdShows = "Menu/Ads/Interstitial:SceneObject.Active";
constexpr const char* kDefeatShows = "Menu/Defeat:SceneObject.Active";
constexpr const char* kGuardAwareness = "Compound/Gate/Guard:Perception.AwarenessOfPlayer";
constexpr const char* kGuardHealth = "Compound/Gate/Guard:Traits.Health";
constexpr const char* kGeneratorHealth = "Compound/Generator:Traits.Health";
constexpr const char* kLampIsLit = "Outpost/Lamp1/Light:SceneObject.Active";
constexpr const char* kView = "Player/ShotCamera:SceneObject.EulerAngles";
// Not a watch of its own: watching kView yields a column for each axis, and this is the name of
// one of them.
constexpr const char* kViewYaw = "Player/ShotCamera:SceneObject.EulerAngles.y";
constexpr const char* kHour = "Sky:SkyManager.TimeOfDay";

std::string ReplayPath(const std::string& name) {
    return support::ProjectPath("tests/scenarios/replays/level-" + name + ".json");
}

/// One run of the level, with its `--watch` output by column.
class Playthrough {
public:
    // Adds the common arguments, runs the program to its end and cuts the output into cells. A
    // wrong exit status is reported with the log, but the table is still filled.
    Playthrough(std::vector<std::string> arguments, int seconds, int exitStatus = 0) {
        arguments.insert(arguments.end(), {"--headless", "--seconds", std::to_string(seconds)});
        for (const char* watch :
             {"Player", "Car", "Motorbike", "Story/Beacon", "RingRoad/Driver", "Compound/Gate/Guard", kAmmunition,
              kNotice, kNoticeShows, kHealth, kIsDriving, kAdShows, kDefeatShows, kGuardAwareness, kGuardHealth,
              kGeneratorHealth, kLampIsLit, kView, kHour}) {
            arguments.insert(arguments.end(), {"--watch", watch});
        }
        Run = support::RunProgram(arguments);
        EXPECT_EQ(Run.ExitStatus, exitStatus) << Run.Log;
        // The cells are views into Run.Output, so they must be cut from the member, which lives as
        // long as the table does.
        for (const std::string_view line : Split(Run.Output, '\n')) {
            if (!line.empty()) m_Table.push_back(Split(line, ','));
        }
    }
    // A copy would have cells that point into the other object's output. Functions can still
    // return a Playthrough, because it is then built in place.
    Playthrough(const Playthrough&) = delete;

    /// What a column showed, without repeats and blanks.
    std::vector<std::string> Texts(std::string_view column) const {
        // Cells of "0", "0", "1", "1", "0" become "0", "1", "0". Blanks are skipped before
        // comparing, so a text that returns after a blank is not listed again.
        std::vector<std::string> texts;
        for (const std::string& cell : Cells(column)) {
            if (!cell.empty() && (texts.empty() || texts.back() != cell)) texts.push_back(cell);
        }
        return texts;
    }
    // There are 60 rows a second and the header is left out, so 0.5 seconds is row 30. A time past
    // the end of the run throws.
    double At(double seconds, std::string_view column) const { return std::stod(Cells(column).at(seconds * 60)); }
    double Last(std::string_view column) const { return std::stod(Cells(column).back()); }
    // Works on the texts without blanks, which could not be read as numbers. Dropping repeats does
    // not change the extremes, but the column needs at least one value.
    double Least(std::string_view column) const { return std::ranges::min(Numbers(column)); }
    double Most(std::string_view column) const { return std::ranges::max(Numbers(column)); }

    support::ProgramRun Run;

private:
    std::vector<std::string> Cells(std::string_view column) const {
        // A name that is not in the header gives an index one past its end, and `at` then throws
        // instead of reading another column.
        const std::size_t index = std::ranges::find(m_Table.at(0), column) - m_Table[0].begin();
        std::vector<std::string> cells;
        for (std::size_t row = 1; row < m_Table.size(); ++row) cells.emplace_back(m_Table[row].at(index));
        return cells;
    }
    std::vector<double> Numbers(std::string_view column) const {
        std::vector<double> numbers;
        for (const std::string& text : Texts(column)) numbers.push_back(std::stod(text));
        return numbers;
    }

    std::vector<std::vector<std::string_view>> m_Table;
};

/// Both replays do the same at about the same times: loot and fire the pistol, sign in, save, ride the motorbike, load,
/// drive to the launcher, walk to the compound, shoot its guard, blow up the generator, walk home and watch the ad.
class LevelReplayTest : public testing::TestWithParam<std::string> {
protected:
    static constexpr int kSeconds = 134;

    // The seed is fixed, without which two runs could not be expected to agree. The replay for
    // touch also needs the program to act as on a phone.
    std::vector<std::string> Arguments(const support::TemporaryFolder& data) const {
        std::vector<std::string> arguments{"--input", ReplayPath(GetParam()), "--data-dir", data.Path(), "--seed", "5"};
        if (GetParam() == "touch") arguments.push_back("--mobile");
        return arguments;
    }
};

TEST_P(LevelReplayTest, PlaysTheQuestToItsEndAndTheSameWayTwice) {
    const support::TemporaryFolder data;
    const Playthrough play(Arguments(data), kSeconds);

    EXPECT_GT(play.At(1, "Player.z"), 3);
    EXPECT_THAT(play.Texts(kAmmunition),
                testing::IsSupersetOf({"Unarmed", "Pistol  12 / 12", "Pistol  10 / 12", "Pistol  12 / 10",
                                       "Rockets  1 / 2", "Rockets  0 / 2"}));

    // On foot, on the motorbike, on foot again through loading, in the car, and on foot for the
    // rest.
    EXPECT_THAT(play.Texts(kIsDriving), ElementsAre("0", "1", "0", "1", "0"));
    EXPECT_GT(play.At(16, "Motorbike.z"), 40);
    EXPECT_NEAR(play.At(17.3, "Motorbike.z"), 8, 0.5) << "loading puts it back";
    // At 7 seconds he stood where the game was saved, before the ride; loading must bring him back
    // there.
    EXPECT_NEAR(play.At(17.3, "Player.z"), play.At(7, "Player.z"), 0.01);
    EXPECT_GT(play.Last("Car.z"), 220);
    EXPECT_GT(play.Most("RingRoad/Driver.x"), 170) << "the far side of the ring";

    EXPECT_EQ(play.At(60, kGuardAwareness), 0);
    EXPECT_EQ(play.Most(kGuardAwareness), 1);
    // Between 60 and 80 seconds the guard moves more than 4 towards lower x.
    EXPECT_LT(play.At(80, "Compound/Gate/Guard.x"), play.At(60, "Compound/Gate/Guard.x") - 4) << "he leaves his round";
    EXPECT_LT(play.Least(kHealth), 100);
    EXPECT_EQ(play.Last(kGuardHealth), 0);
    // No value in between: the generator goes in a single hit.
    EXPECT_THAT(play.Texts(kGeneratorHealth), ElementsAre("200", "0"));

    // The pistol, the car, the launcher; after loading the same again; the generator, the outpost.
    std::vector<double> beacon;
    // Texts drops only identical neighbours, so heights such as 8.98 and 9.02 would both stay.
    // Rounding makes each 9, and `unique` then leaves one.
    for (const std::string& z : play.Texts("Story/Beacon.z")) beacon.push_back(std::round(std::stod(z)));
    beacon.erase(std::unique(beacon.begin(), beacon.end()), beacon.end());
    EXPECT_THAT(beacon, ElementsAre(6, 9, 231, 6, 9, 231, 120, 0));
    EXPECT_THAT(play.Texts(kNotice), ElementsAre(HasSubstr("Reporting for duty"), "Game saved", "Game loaded",
                                                 HasSubstr("The jammer is silent"), HasSubstr("Radio silence")));
    EXPECT_EQ(play.At(13, kNoticeShows), 0) << "a notice that has replaced another goes away too";
    // Read from the data folder after the program has ended, so the achievements must have been
    // written and not just announced.
    const std::string profile = ReadFile(data.Path() + "/playgames/profile.json").value_or("");
    EXPECT_THAT(profile, testing::AllOf(HasSubstr("reporting-for-duty"), HasSubstr("radio-silence")));

    EXPECT_THAT(play.Texts(kAdShows), ElementsAre("0", "1", "0"));
    // Over the last five seconds he must get at least 1 further towards lower z, which he could
    // not if the ad still held the game.
    EXPECT_LT(play.Last("Player.z"), play.At(kSeconds - 5, "Player.z") - 1) << "the game goes on after the ad";

    // The second run gets an empty folder of its own, since what the first one saved could change
    // its course.
    const support::TemporaryFolder otherData;
    EXPECT_TRUE(Playthrough(Arguments(otherData), kSeconds).Run.Output == play.Run.Output);
}

INSTANTIATE_TEST_SUITE_P(Devices, LevelReplayTest, testing::Values("keys", "touch"),
                         [](const auto& device) { return device.param; });

class LevelTest : public testing::Test {
protected:
    // A key that goes down at the time At and is held for Seconds, a short tap unless the test
    // says otherwise.
    struct Press {
        double At;
        std::string Key;
        double Seconds = 0.1;
    };

    /// All runs of one test share their data folder, unless one is given.
    Playthrough Play(const std::vector<Press>& presses, int seconds, const std::string& data = "",
                     int exitStatus = 0) const {
        // Each press becomes two events: {1.2, "w", 1} gives value 1 at 1.2 and value 0 at 2.2.
        std::string replay;
        for (const auto& [at, key, length] : presses) {
            for (const int value : {1, 0}) {
                replay += replay.empty() ? "{" : ", {";
                // The braces of the JSON object are added outside, as Format uses braces for its
                // placeholders.
                replay += Format(R"("at": {0}, "control": "<Keyboard>/{1}", "value": {2})", value ? at : at + length,
                                 key, value) +
                          "}";
            }
        }
        return {{"--input", m_Data.Write("keys.json", "[" + replay + "]"), "--data-dir",
                 data.empty() ? m_Data.Path() : data},
                seconds,
                exitStatus};
    }

    std::string Preferences() const {
        // Parsing and dumping removes differences of layout, so the file can be compared with
        // expected text treated the same way.
        return Json::Parse(ReadFile(m_Data.Path() + "/preferences.json").value()).Dump();
    }

    support::TemporaryFolder m_Data;
};

TEST_F(LevelTest, AFirstStartChoosesTheHighPresetsAndALaterChoiceStays) {
    Play({}, 1);
    EXPECT_EQ(Preferences(), Json::Parse(R"({"Bloom": 1, "RenderScale": 2, "ShadowQuality": 2})").Dump());

    // The keys open the menu, then its graphics page, and choose the preset that sets all three
    // values to 0.
    Play({{0.2, "escape"}, {0.4, "g"}, {0.6, "7"}}, 1);
    // A further start without input shows that the defaults of a first start do not replace a
    // stored choice.
    Play({}, 1);
    EXPECT_EQ(Preferences(), Json::Parse(R"({"Bloom": 0, "RenderScale": 0, "ShadowQuality": 0})").Dump());
}

TEST_F(LevelTest, TheMenuHoldsTheGameAndQuitsIt) {
    // W is held from 1.2 to 2.2 with the menu open. Q then ends the program at about 3 seconds,
    // although 10 were allowed.
    const Playthrough play = Play({{1, "escape"}, {1.2, "w", 1}, {3, "q"}}, 10);
    EXPECT_EQ(play.Last("RingRoad/Driver.x"), play.At(1.2, "RingRoad/Driver.x"));
    // Exactly 0, his place at the start: W did not move him at all.
    EXPECT_EQ(play.Last("Player.z"), 0);
    EXPECT_NEAR(play.Last("time"), 3, 0.1);
}

TEST_F(LevelTest, ALaterStartLoadsThePlaceTheLootTheStepAndTheNight) {
    EXPECT_THAT(Play({{0.2, "escape"}, {0.4, "f9"}}, 1).Texts(kNotice), ElementsAre("There is no saved game"));
    // Walks to the pistol, turns the view aside, makes it night from the menu and saves, so that
    // each of these differs from a fresh start.
    const Playthrough saving =
        Play({{0, "w", 1.5}, {1.6, "rightArrow", 0.4}, {2, "escape"}, {2.2, "n"}, {3, "escape"}, {3.2, "f5"}}, 4);
    const double view = saving.Last(kViewYaw);
    ASSERT_GT(DeltaAngle(0, float(view)), 30) << "the player looks aside, the character still faces ahead";

    // A new process with the same data folder. The checks at 1 second come before S is pressed at
    // 2, and S then takes him back over the place where the pistol lay.
    const Playthrough play = Play({{0.2, "escape"}, {0.4, "f9"}, {2, "s", 1.5}}, 4);
    EXPECT_THAT(play.Texts(kNotice), ElementsAre("Game loaded"));
    // The difference is taken with DeltaAngle, so that 359 and 1 degree count as close.
    EXPECT_NEAR(DeltaAngle(float(view), float(play.At(1, kViewYaw))), 0, 0.5) << "the view faces as it did";
    EXPECT_GT(play.At(1, "Player.z"), 7);
    EXPECT_EQ(play.Texts(kAmmunition).back(), "Pistol  12 / 12") << "what was taken does not lie there again";
    EXPECT_NEAR(play.Last("Story/Beacon.z"), 9, 0.1);
    // A new game starts by day with the lamp dark; it can only light up here through the night
    // that was loaded.
    EXPECT_THAT(play.Texts(kLampIsLit), ElementsAre("0", "1"));
}

TEST_F(LevelTest, OpeningTheMenuPutsAwayTheNoticeBehindIt) {
    const Playthrough play = Play({{0.2, "escape"}, {0.4, "f5"}, {1, "escape"}}, 2);
    EXPECT_THAT(play.Texts(kNotice), ElementsAre("Game saved"));
    // The notice from 0.4 must still show at 0.8, or its absence after the second Escape at 1
    // would prove nothing.
    EXPECT_EQ(play.At(0.8, kNoticeShows), 1);
    EXPECT_EQ(play.At(1.5, kNoticeShows), 0);
}

TEST_F(LevelTest, ItIsNoonAtTheStartAndTheDayLastsForTheQuest) {
    const Playthrough play = Play({}, 10);
    EXPECT_NEAR(play.At(0, kHour), 12, 0.01);
    // Game hours per second of play. Eight hours in more than 1800 seconds means fewer than 0.0045
    // hours a second, or less than 0.045 in this run.
    const double hoursASecond = (play.Last(kHour) - play.At(0, kHour)) / play.Last("time");
    EXPECT_GT((20 - 12) / hoursASecond, 30 * 60) << "seconds of daylight from the start to dusk at 20 h";
}

TEST_F(LevelTest, ASaveThatCannotBeWrittenSaysSoAndLoadingThenLeavesThePlayerWhereHeStands) {
    // A folder that cannot be made stands for a full disk: every write of the player's files fails.
    const std::string data = m_Data.Write("a-file", "") + "/data";
    // He walks ahead, fails to save, walks back and fails to load. The program is expected to end
    // with status 1.
    const Playthrough play =
        Play({{0, "w", 1}, {1.5, "escape"}, {1.8, "f5"}, {2.2, "s", 0.5}, {3, "escape"}, {3.3, "f9"}}, 5, data, 1);
    EXPECT_THAT(play.Texts(kNotice), ElementsAre("The game could not be saved", "There is no saved game"));
    EXPECT_THAT(play.Run.Log, HasSubstr("warning: filesystem error"));
    EXPECT_GT(play.At(2, "Player.z"), 4.5);
    // He stays where he was just before the attempt to load. Being below 4 shows that S did move
    // him away from the place of the failed save, so the two cannot be confused.
    EXPECT_NEAR(play.Last("Player.z"), play.At(3, "Player.z"), 0.01);
    EXPECT_LT(play.Last("Player.z"), 4);
}

TEST_F(LevelTest, TheGuardsKillAnIdleIntruderWhoThenStartsAgain) {
    // Walks into the compound and then stands still until he is dead. Enter at 58 starts again,
    // and W from 59 to 60 tests the new game.
    const Playthrough play = Play({{0, "d", 0.3}, {0.5, "w", 24}, {25, "d", 10}, {58, "enter"}, {59, "w", 1}}, 60);
    EXPECT_EQ(play.At(57, kHealth), 0);
    EXPECT_THAT(play.Texts(kDefeatShows), ElementsAre("0", "1", "0"));
    EXPECT_EQ(play.Last(kHealth), 100);
    // One second of walking from the start brings him to about 4.5, so he began again there and
    // not where he fell.
    EXPECT_NEAR(play.Last("Player.z"), 4.5, 0.5);
}

}  // namespace
