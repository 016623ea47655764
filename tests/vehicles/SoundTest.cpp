/*
 * Checks which sounds a car makes and how loud they are. The fixture puts a `CarSFX` with chosen
 * fields on a sedan and then asks the mixer for the voices that play a given clip, so the tests
 * judge what is heard and not which method was called. The car is driven, rolled at a fixed speed
 * or handed made-up contacts to bring the sounds about. Many sounds fade or are held back for a
 * time, so the number of steps between an action and its check is part of the test.
 */
#include "platform/audio/SoundMixer.h"
#include "platform/physics/Collider.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/ground/GroundEntity.h"
#include "vehicles/sound/CarSFX.h"

namespace vehicles {
namespace {

class SoundTest : public VehicleTest {
protected:
    /// `fields` override those of the sedan's `CarSFX`.
    void SpawnCar(const std::string& fields = R"("enabled": true)") {
        // `fields` follows a comma in the JSON and can't be empty, which is why the default is a
        // field that changes nothing.
        Car = SpawnSedan("", R"("children": [{"name": "Sound", "components": [{"type": "CarSFX", )" + fields + "}]}]");
        Sound = Car->VehicleSFX().As<CarSFX>();
        RunSeconds(1.1);
    }
    /// The volumes at which a clip is playing.
    static std::vector<float> Heard(const std::string& clip) {
        std::vector<float> volumes;
        for (const Voice& voice : Service<SoundMixer>().Voices()) {
            if (voice.Clip->Name() != "sounds/vehicle/" + clip) continue;
            // A one-shot carries its own volume, while a lasting voice follows its source, whose
            // volume may change as it plays.
            volumes.push_back(voice.IsOneShot ? voice.Volume : voice.Source->Volume);
        }
        return volumes;
    }
    // Asks for exactly one voice as well as its volume, so a clip that is started twice fails.
    static auto Once(float volume) { return ElementsAre(testing::FloatNear(volume, 0.02f)); }
    Contact FloorContact(float speed) const {
        return {.Other = Floor->GetComponent<Collider>(), .RelativeVelocity = {0, 0, speed}};
    }
    void Roll(float speed, int steps) {
        for (int i = 0; i < steps; ++i) {
            // The speed is set again before every step, so friction and the hand brake can't slow
            // the car down during the run.
            Car->RB()->SetVelocity({0, 0, speed});
            RunSteps();
        }
    }

    Ref<CarController> Car;
    Ref<CarSFX> Sound;
};

TEST_F(SoundTest, ThreeEngineClipsAreCrossfadedAndWindDownAfterAStop) {
    SpawnCar(R"("MediumEngineClip": "sounds/vehicle/knock", "MinEnginePitch": 0.5, "MaxEnginePitch": 1.5)");
    const auto& sources = Sound->EngineSources();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[2]->Owner().Name(), "Engine source (2)");
    EXPECT_EQ(sources[0]->Pitch, 0);

    // The car is disabled so that its own engine simulation doesn't overwrite the revs that are
    // set by hand.
    Car->SetEnabled(false);
    Car->SetEngineIsOn(true);
    // Each entry pairs a share of the rev range with the volumes of the low, medium and high clip.
    // The pitch runs from 0.5 to 1.5 over the same range, so a share of 0.2 gives 0.7. A source at
    // zero volume has to stop, not play on unheard.
    const std::pair<float, Vector3> mixes[] = {{0.95f, {0, 0, 1}}, {0.5f, {1 / 3.0f, 1, 0.5f}}, {0.2f, {1, 0.5f, 0}}};
    for (const auto& [revs, volumes] : mixes) {
        Car->SetEngineRPM(Lerp(Car->MinRPM(), Car->MaxRPM(), revs));
        RunFrames();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(sources[i]->Volume, volumes[i], 1e-4f);
            EXPECT_NEAR(sources[i]->Pitch, 0.5f + revs, 1e-4f);
            EXPECT_EQ(sources[i]->IsPlaying(), volumes[i] > 0);
        }
    }
    Car->StopEngine();
    // The last mix left the pitch at 0.7. Half a second later it is near 0.2, so it winds down
    // instead of breaking off.
    RunSeconds(0.5);
    EXPECT_NEAR(sources[0]->Pitch, 0.2f, 0.02f);
    EXPECT_FALSE(sources[1]->IsPlaying());
}

TEST_F(SoundTest, StarterTurboBoostAndThePlayersWindFollowTheDrive) {
    SpawnCar();
    Driver(Car).Acceleration = 1;
    RunSteps(2);
    EXPECT_THAT(Heard("starter"), Once(1));
    ASSERT_TRUE(RunUntil([&] { return Car->CurrentGear() == 2; }, 10));
    RunSteps(2);
    EXPECT_EQ(Heard("blow-off").size(), 1u);

    AccelerateTo(Car, 30);
    EXPECT_GT(Sound->TurboSource->Volume, 0.1f);
    EXPECT_FALSE(Sound->SpeedWindSource->IsPlaying());
    // The wind is for the player's ears: at the same speed it was silent until this line.
    Car->SetIsPlayerVehicle(true);
    Driver(Car).Boost = true;
    RunSteps(2);
    EXPECT_TRUE(Sound->SpeedWindSource->IsPlaying() && Sound->BoostSource->IsPlaying());
    // The wind begins at 20 and is full at its maximum speed, so at 30 it has covered the first 10
    // of that range.
    EXPECT_NEAR(Sound->SpeedWindSource->Volume, (30 - 20) / (Sound->WindSoundMaxSpeed - 20), 0.01f);
    Car->StopEngine();
    RunSteps(2);
    EXPECT_FALSE(Sound->BoostSource->IsPlaying());

    // Both sources vanish while the effects still run, and the following steps must pass without
    // an error.
    Destroy(Sound->BoostSource);
    Destroy(Sound->TurboSource);
    RunSteps(2);
    EXPECT_EQ(Errors(), "");
}

TEST_F(SoundTest, TyresRollSkidAndFallSilentOnAGroundThatIsLeft) {
    SpawnCar();
    EXPECT_THAT(Heard("roll"), IsEmpty());
    Roll(15, 75);
    EXPECT_THAT(Heard("roll"), Once(0.5f));

    // The roll must still be heard once after the change. A second voice would mean that the
    // source of the ground left behind is still playing.
    Floor->GetComponent<ObjectGroundEntity>()->GroundType = GroundType::Dirt;
    Roll(15, 75);
    EXPECT_THAT(Heard("roll"), Once(0.5f)) << "an unlisted ground borrows the first entry's clips, not its source";
    EXPECT_FALSE(Sound->WheelsEffectSourceRef->IsPlaying());

    Driver(Car).HandBrake = true;
    Roll(15, 75);
    EXPECT_THAT(Heard("skid"), Once(1));
    // The skid is a lasting sound, so it has to end together with the component that plays it.
    Destroy(Sound);
    RunFrames(2);
    EXPECT_THAT(Heard("skid"), IsEmpty());
}

TEST_F(SoundTest, ImpactsAreChosenByLayerAndStrengthAndHeardOnlyOnScreen) {
    // The first event's range would take in every impact, but its mask leaves out the floor's
    // layer. The second accepts the floor for strengths from 20 to 80.
    SpawnCar(R"("CollisionEvents": [
        {"AudioClip": "sounds/vehicle/starter", "CollisionMask": [5], "MaxMagnitudeCollision": "Infinity"},
        {"AudioClip": "sounds/vehicle/shards", "CollisionMask": [0],
         "MinMagnitudeCollision": 20, "MaxMagnitudeCollision": 80}])");
    Car->OnContactBegin(FloorContact(10));
    EXPECT_THAT(Heard("crash"), IsEmpty());

    Watch(Car);
    Car->OnContactBegin(FloorContact(10));
    RunSeconds(0.05);
    // This one comes 0.05 seconds after the last and is swallowed, as `crash` is heard once. A
    // strength of 10 is below the listed range and gets the default clip at 10 / 20 = 0.5, while
    // 30 gets the shards at 0.75.
    Car->OnContactBegin(FloorContact(10));
    RunSeconds(0.1);
    Car->OnContactBegin(FloorContact(30));
    EXPECT_THAT(Heard("crash"), Once(10 / 20.0f));
    EXPECT_THAT(Heard("shards"), Once(30 / 40.0f));
}

TEST_F(SoundTest, ScrapingFadesAfterTheLastContact) {
    SpawnCar();
    Car->OnContactStay(FloorContact(15));
    EXPECT_THAT(Heard("scrape"), IsEmpty()) << "the car is standing";
    // One step at speed is enough for the next contact to count as scraping.
    Roll(15, 1);
    Car->OnContactStay(FloorContact(15));
    // Ten steps after the contact the sound still has its full 0.3, which bridges short gaps
    // between contacts. After twenty more it is gone.
    Roll(15, 10);
    EXPECT_THAT(Heard("scrape"), Once(0.5f * 0.6f));
    Roll(15, 20);
    EXPECT_THAT(Heard("scrape"), IsEmpty());
}

TEST_F(SoundTest, ALandingKnocksOnceAndEachKindOfGlassTwiceASecond) {
    SpawnCar();
    Car->SetPosition({0, 1, 0});
    ASSERT_TRUE(RunUntil([&] { return !Heard("knock").empty(); }, 1));
    // The wheels don't have to touch down in the same step, so the others get time to add a second
    // knock, which must not come.
    RunSteps(4);
    EXPECT_EQ(Heard("knock").size(), 1u);

    // Two panes and a lamp break at the same moment, yet two sounds start, so one of the three is
    // held back.
    for (const char* pane : {"Glass/Windscreen", "Glass/RearWindow", "Lamps/HeadL"}) {
        Part<DamageableObject>(Car, pane)->Kill();
    }
    EXPECT_EQ(Heard("shards").size(), 2u);
}

TEST_F(SoundTest, MissingSourcesAndClipsAreSilentAndAMissingVehicleIsAnError) {
    // Every sound that needs one of these has to be skipped quietly. The engine's first source
    // still runs, as its pitch shows.
    SpawnCar(R"("OtherEffectsSource": null, "GroundSounds": [], "DefaultFrictionClip": null, "HighEngineClip": null)");
    Car->SetPosition({0, 1, 0});
    AccelerateTo(Car, 20);
    Car->OnContactStay(FloorContact(15));
    Car->PlayBackfireWithProbability(1);
    EXPECT_GT(Sound->EngineSources()[0]->Pitch, 1);
    EXPECT_THAT(Heard("roll"), IsEmpty());

    // The errors are checked before the lone component is spawned, because that one logs two on
    // purpose.
    EXPECT_EQ(Errors(), "");
    SpawnWith<CarSFX>();
    RunFrames(3);
    EXPECT_TRUE(TakeLog("[CarSFX] VehicleSFX without VehicleController in parent"));
    EXPECT_TRUE(TakeLog("[CarSFX] CarSFX without CarController in parent"));
}

}  // namespace
}  // namespace vehicles
