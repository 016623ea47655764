/*
 * Covers the sky's clock and weather, how they are saved and restored, and two small scenery
 * components. The sky belongs to the fixture, and its time is compared as one line of text built
 * by Moment. The saving tests write a known moment, restart the program's state and load into a
 * new sky, so that whatever is found there must come from the file.
 */
#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "game/daytime/Scenery.h"
#include "platform/core/Files.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scripting/saving/Remember.h"
#include "platform/scripting/saving/SaveLoadManager.h"
#include "platform/services/SkyManager.h"

namespace game {
namespace {

class DaytimeTest : public GameTest {
protected:
    Ref<SkyManager> SpawnSky() { return Spawn(R"({"template": "templates/sky"})")->GetComponent<SkyManager>(); }
    /// Saves 21:15 on the 31st of December 2031.
    void SaveAMoment() {
        // The arguments run from seconds up to the year: second, minute, hour, day, month, year.
        sky->SetDateTime(0, 15, 21, 31, 12, 2031);
        SaveLoadManager::Instance()->Save();
        RunFrames(5);
    }
    /// Into a sky whose time stands still.
    void LoadAfterARestart() {
        Restart();
        // The restart leaves the old reference without its sky, so a new one has to be spawned
        // before loading.
        sky = SpawnSky();
        // Without this the clock would run on during the frames below, and the exact comparison of
        // the time would fail.
        sky->DayLength = 0;
        SaveLoadManager::Instance()->Load();
        RunFrames(5);
    }
    // The time is a decimal hour and nothing is padded, so a quarter past nine in the evening
    // reads "21.25".
    std::string Moment() const { return Format("{0} {1}/{2}/{3}", sky->TimeOfDay(), sky->Day, sky->Month, sky->Year); }

    Ref<SkyManager> sky = SpawnSky();
};

TEST_F(DaytimeTest, AnHourOfZeroChangesNothing) {
    Play({R"({"type": "welkin_action", "hour": 18.5})"});
    EXPECT_EQ(sky->Weather()->Name(), "weather/clear");
    // Neither node names an hour. The fog still arrives, but the time stays at 18.5 and the
    // requested day 9 is dropped along with it.
    Play({R"({"type": "welkin_action", "weather": "weather/fog"})", R"({"type": "SetDateTimeWelkin", "day": 9})"});
    EXPECT_EQ(sky->Weather()->Name(), "weather/fog");
    EXPECT_EQ(Moment(), "18.5 3/7/2024");
    Play({R"({"type": "SetDateTimeWelkin", "sec": 36, "min": 45, "hour": 2, "day": 31, "month": 2, "year": 1999})"});
    // 2 hours, 45 minutes and 36 seconds make 2 + 0.75 + 0.01 = 2.76. The 31st of February is kept
    // as given and not carried into March.
    EXPECT_EQ(Moment(), "2.76 31/2/1999");
}

TEST_F(DaytimeTest, ConditionsAskTheWholeHourAndTheNight) {
    const std::string late = R"({"type": "ConditionWelkinOnTime", "hour": {">": 20}})",
                      night = R"("ConditionNightWelkin3")";
    EXPECT_FALSE(Ask(night));
    // The condition compares the whole hour: 20.9 counts as 20, which is not above 20.
    sky->SetTimeOfDay(20.9);
    EXPECT_FALSE(Ask(late));
    sky->SetTimeOfDay(21);
    EXPECT_TRUE(Ask(late) && Ask(night));
    Destroy(sky->Owner());
    RunFrames();
    // With no sky in the scene both conditions answer no instead of failing.
    EXPECT_FALSE(Ask(late) || Ask(night));
}

TEST_F(DaytimeTest, TheSavedMomentComesBackAfterARestart) {
    SaveAMoment();
    LoadAfterARestart();
    EXPECT_EQ(Moment(), "21.25 31/12/2031");
    EXPECT_GT(sky->Owner().Forward().y, 0) << "the sun shines from below";
}

TEST_F(DaytimeTest, ASavedHourThatIsNotFiniteIsPassedOverWithItsSaveAndKey) {
    SaveAMoment();
    const std::string save = Options.DataFolder + "/save.json";
    std::string text = ReadFile(save).value();
    const std::size_t hour = text.find("21.25");
    // Without a match the replacement below would start past the end of the text and throw.
    ASSERT_NE(hour, std::string::npos);
    // JSON has no literal for NaN, so it goes in as a string in place of the five characters of
    // the hour.
    WriteFileAtomically(save, text.replace(hour, 5, "\"NaN\""));

    LoadAfterARestart();
    // The whole token is refused, not just its hour, so the date too stays as the template sets
    // it.
    EXPECT_EQ(Moment(), "10 3/7/2024");
    const auto warning = std::ranges::find(LogEntries, LogLevel::Warning, &LogEntry::Level);
    ASSERT_NE(warning, LogEntries.end());
    EXPECT_THAT(warning->Text,
                testing::MatchesRegex("Saved data is passed over: .*/save\\.json: [^:]+: m_Tokens\\[0\\]: "
                                      "TokenTimeWelkin3 needs its field \"m_hour\" to be finite"));
}

TEST_F(DaytimeTest, AnObjectWithoutASkySavesTheScenesAndRestoresNothing) {
    const auto memory = Read<std::shared_ptr<Memory>>(R"("MemoryWelkinHour")");
    // The host has no sky of its own, so the token takes the moment of the scene's sky.
    const std::shared_ptr<Token> token = memory->GetToken(*host);
    sky->SetDateTime(0, 0, 1, 1, 1, 1);
    memory->OnRemember(*host, *token);
    // Restoring is stricter than saving: the host changes nothing, and only the sky's own object
    // takes the moment back.
    EXPECT_EQ(Moment(), "1 1/1/1");
    memory->OnRemember(sky->Owner(), *token);
    EXPECT_EQ(Moment(), "10 3/7/2024");
}

TEST_F(DaytimeTest, ALampIsSwitchedWithoutItsNeighbour) {
    const char* lamp = R"({"components": [{"type": "EmissionToggle"},
        {"type": "MeshRenderer", "Materials": ["materials/vehicle/lamp-red"]}]})";
    // Both lamps name the same material. If switching changed the shared one, turning the first
    // off last would darken the other too.
    const auto one = Spawn(lamp), other = Spawn(lamp);
    const auto emits = [](Ref<SceneObject> object) {
        return object->GetComponent<MeshRenderer>()->CurrentMaterial()->Emits;
    };
    other->GetComponent<EmissionToggle>()->TurnONEmissive();
    one->GetComponent<EmissionToggle>()->TurnOffEmissive();
    EXPECT_FALSE(emits(one));
    EXPECT_TRUE(emits(other));
}

TEST_F(DaytimeTest, ARotatorTurnsAboutItsOwnOrTheWorldsAxes) {
    // Left open after the velocity, so that each object can close it with or without a space.
    const std::string rolled =
        R"({"rotation": [0, 0, 90], "components": [{"type": "Rotator", "angularVelocity": [0, 90, 0])";
    const auto own = Spawn(rolled + "}]}"), world = Spawn(rolled + R"(, "space": "World"}]})");
    RunSeconds(1);
    // One second at 90 degrees per second is a quarter turn. The roll has laid the object's own up
    // axis on its side, so turning about it lifts the nose, while turning about the world's axis
    // swings it right.
    EXPECT_TRUE(support::Near(own->Forward(), Vector3::Up, 0.01f));
    EXPECT_TRUE(support::Near(world->Forward(), Vector3::Right, 0.01f));
}

}  // namespace
}  // namespace game
