/*
 * Checks the sky's clock, calendar and weather, and the controllers that show advertisements. The
 * sky tests set a time or date and compare the sun, the date or the air after some seconds. The ad
 * tests follow the path from loading to showing to loading again, during which the game's time
 * scale is held at zero and then given back.
 */
#include "platform/render/Atmosphere.h"
#include "platform/services/AdControllers.h"
#include "platform/services/SkyManager.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

class SkyTest : public support::EngineTest {
protected:
    // The light shines along the object's forward direction, so the sun lies the opposite way.
    Vector3 ToSunAt(double hours) {
        sky->SetTimeOfDay(hours);
        return -sky->Owner().Forward();
    }

    Ref<SkyManager> sky = Spawn(R"({"components": [{"type": "Atmosphere"},
        {"type": "SkyManager", "Weather": "weather/clear"}]})")
                              ->GetComponent<SkyManager>();
};

TEST_F(SkyTest, TheSunCrossesFromEastToWestAndIsDownAllNight) {
    EXPECT_TRUE(support::Near(ToSunAt(SkyManager::kSunrise), Vector3::Right));
    // At 13 hours the sun is halfway across, with no east or west part, and about 55 degrees high.
    EXPECT_TRUE(support::Near(ToSunAt(13), {0, 0.819f, -0.574f}, 0.01f));
    EXPECT_TRUE(support::Near(ToSunAt(SkyManager::kSunset), Vector3::Left));
    // Goes below 0 and beyond 24 because hours must wrap: -23.5 and 24.5 both mean half past
    // midnight.
    for (double hours = -23.5; hours < 48; ++hours) {
        const bool isDown = ToSunAt(hours).y < 0;
        EXPECT_EQ(sky->IsNight(), isDown) << hours;
    }
    EXPECT_THROW(sky->SetTimeOfDay(kInfinity), std::invalid_argument);
}

TEST_F(SkyTest, MidnightTurnsTheCalendar) {
    using Date = std::array<int, 3>;
    // 2024 is a leap year and 2100 is not. A day past the end of its month, such as 31 February,
    // rolls into the next month, and zeros come out as the first of January.
    const std::pair<Date, Date> cases[] = {{{28, 2, 2024}, {29, 2, 2024}}, {{28, 2, 2100}, {1, 3, 2100}},
                                           {{30, 4, 2024}, {1, 5, 2024}},  {{31, 12, 2024}, {1, 1, 2025}},
                                           {{31, 2, 2024}, {1, 3, 2024}},  {{0, 0, 0}, {1, 1, 0}}};
    for (const auto& [today, tomorrow] : cases) {
        sky->SetDateTime(0, 59, 23, today[0], today[1], today[2]);
        RunSeconds(2);
        EXPECT_EQ((Date{sky->Day, sky->Month, sky->Year}), tomorrow);
        // A real second is a minute of the sky's time, so two seconds from 23:59 lead to 0:01,
        // which is 1/60 of an hour.
        EXPECT_NEAR(sky->TimeOfDay(), 1 / 60.0, 1e-3);
    }
}

TEST_F(SkyTest, NewWeatherComesGradually) {
    const auto air = sky->GetComponent<Atmosphere>();
    EXPECT_EQ(air->FogDistance, 500);
    const auto storm = New<WeatherType>();
    storm->Overcast = 1;
    sky->ChangeWeather(storm);
    RunSeconds(sky->WeatherChangeTime);
    // The approach is exponential: after one change time 1 - 1/e of the way is done, about 0.63,
    // not all of it.
    EXPECT_NEAR(air->Overcast, 0.63f, 0.01f);
}

using AdsTest = support::EngineTest;

TEST_F(AdsTest, OneAdAtATimeHoldsTheGameAndThenTheNextLoads) {
    const auto interstitial = SpawnWith<InterstitialAdController>();
    const auto rewarded = SpawnWith<RewardedAdController>();
    // A scale other than 1, so that restoring the old value can be told from resetting to the
    // default.
    Time::SetScale(0.5f);
    interstitial->LoadAd();
    // Asking again during a load must not start another: the ad loaded after the show is number 2,
    // not 3.
    interstitial->LoadAd();
    rewarded->LoadAd();
    interstitial->ShowAd();
    EXPECT_FALSE(interstitial->IsShowing());
    RunSeconds(0.6);

    interstitial->ShowAd();
    rewarded->ShowAd();
    // Showing uses up the loaded ad, and the second controller is refused while the first has the
    // screen.
    EXPECT_FALSE(interstitial->interstitialAd() || rewarded->IsShowing());
    EXPECT_EQ(Time::Scale(), 0);
    // The scale is zero meanwhile, so the ad has to run on unscaled time or it would never end.
    RunSeconds(3.6);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(interstitial->interstitialAd().value().Number, 2);

    rewarded->ShowAd();
    EXPECT_TRUE(rewarded->IsShowing());
    // Destroyed in the middle of its show, the controller must still give back the time scale.
    Destroy(rewarded->Owner());
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0.5f) << "an ad that is cut short lets the game go on";
}

TEST_F(AdsTest, TheCountdownSaysTheWholeSecondsThatAreLeftAsEachRunsOut) {
    const auto label = Spawn(R"({"name": "Note", "components": [{"type": "TextLabel"}]})")->GetComponent<TextLabel>();
    const auto ad = Spawn(R"({"components": [{"type": "InterstitialAdController", "ShowSeconds": 2.5,
        "Countdown": "Note", "CountdownText": "Back in {0}!"}]})")
                        ->GetComponent<InterstitialAdController>();
    ad->LoadAd();
    RunSeconds(1);
    ad->ShowAd();
    std::vector<std::pair<std::string, int>> shown;  // each text, and the frame of the show from which it stood
    for (int frame = 0; ad->IsShowing(); ++frame) {
        // Notes a text only when it changes, together with the frame, so both wording and timing
        // are compared.
        if (shown.empty() || shown.back().first != label->Text) shown.emplace_back(label->Text, frame);
        RunFrames();
    }
    // Seconds are rounded up: 2.5 reads as 3 for half a second, or 30 frames, then as 2 until
    // frame 90. The last one is singular.
    const std::vector<std::pair<std::string, int>> expected{
        {"Back in 3 seconds!", 0}, {"Back in 2 seconds!", 30}, {"Back in 1 second!", 90}};
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace platform
