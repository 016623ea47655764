/*
 * Checks single lamps first and then the lighting of a whole car. `LampTest` builds one lamp from
 * JSON and watches the glass material, the beam, the emission and the animator flags while the
 * lamp is switched, broken and restored. `CarLightingTest` takes a running sedan, records each
 * light event as text and compares the list with the lamps that are lit. Time matters in both,
 * since soft lamps fade and signals blink, so the tests run for set spans before they look.
 */
#include "platform/animation/Animator.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/lights/CarLighting.h"

namespace vehicles {
namespace {

/// One lamp, whose glass is the second of two materials.
class LampTest : public support::EngineTest {
protected:
    // `fields` lands inside the `LightObject` right after a comma, so it must hold at least one
    // field or the JSON breaks. The frames let the lamp start before its soft switch is set up.
    void SpawnLamp(const std::string& fields) {
        const auto object = Spawn(R"({"components": [{"type": "Animator"},
            {"type": "MeshRenderer", "Materials": ["materials/vehicle/trim", "materials/vehicle/glass"]},
            {"type": "LightObject", "GlassMaterialIndex": 1, "LightGO": "./Beam",
             "OnLightMaterial": "materials/vehicle/lamp-red", )" +
                                  fields + R"(}], "children": [
            {"name": "Beam", "components": [{"type": "Light"}]},
            {"name": "Shards", "components": [{"type": "ParticleSystem", "PlayOnEnable": false}]}]})");
        Lamp = object->GetComponent<LightObject>();
        Renderer = object->GetComponent<MeshRenderer>();
        RunFrames();
        Lamp->TryInitSoftSwitch();
    }
    // Gives the last part of the name, so "materials/vehicle/lamp-red" reads as "lamp-red". A
    // disabled renderer reads as "hidden", which is how a broken lamp without a broken material
    // shows.
    std::string Glass() const {
        const std::string& name = Renderer->Materials()[1]->Name();
        return Renderer->IsEnabled() ? name.substr(name.rfind('/') + 1) : "hidden";
    }
    bool Shines() const { return Lamp->LightGO->IsActiveAndEnabled(); }
    float Emission() const { return Renderer->Overrides.EmissionColor.value().r; }
    bool Flag(const char* name) const { return Lamp->GetComponent<Animator>()->GetBool(name); }

    const std::string Breakable = R"("BrokenGlassMaterial": "materials/vehicle/lamp-broken")";
    Ref<LightObject> Lamp;
    Ref<MeshRenderer> Renderer;
};

TEST_F(LampTest, ALitHardLampBreaksAndComesBackLit) {
    SpawnLamp(Breakable + R"(, "EnableOnStart": true, "ShardsParticles": "./Shards")");
    EXPECT_EQ(Glass(), "lamp-red");
    EXPECT_TRUE(Shines() && Flag("LightIsOn"));
    EXPECT_FALSE(Lamp->ShardsParticles->IsActiveAndEnabled());

    Lamp->Kill();
    EXPECT_EQ(Glass(), "lamp-broken");
    // Breaking swaps the glass at index 1 and must leave the trim at index 0 alone.
    EXPECT_EQ(Renderer->Materials()[0]->Name(), "materials/vehicle/trim");
    EXPECT_TRUE(Flag("IsBroken") && Lamp->ShardsParticles->IsPlaying());
    EXPECT_FALSE(Shines());

    Lamp->RestoreObject();
    EXPECT_EQ(Glass(), "lamp-red");
    EXPECT_TRUE(Shines());
    EXPECT_FALSE(Flag("IsBroken") || Lamp->ShardsParticles->IsActiveAndEnabled());
}

TEST_F(LampTest, AHardLampThatWasSwitchedWhileBrokenComesBackDark) {
    SpawnLamp(R"("EnableOnStart": true)");
    Lamp->Kill();
    // The lamp was lit when it broke, and without this call it would come back lit, as in the test
    // before. A switch while it is broken leaves it off, even though `true` is passed, and
    // restoring keeps that.
    Lamp->Switch(true);
    EXPECT_EQ(Glass(), "hidden");
    EXPECT_FALSE(Lamp->LightIsOn());

    Lamp->RestoreObject();
    EXPECT_EQ(Glass(), "glass");
    EXPECT_FALSE(Shines() || Flag("LightIsOn"));
}

TEST_F(LampTest, ASoftLampShowsItsStartStateAndFadesFromWhite) {
    SpawnLamp(R"("IsSoftSwitch": true, "EnableOnStart": true)");
    EXPECT_EQ(Emission(), 2);

    // Switching off drops the emission from 2 to 1 at once and puts out the beam. The glow then
    // sinks to 0 in about half a second: after 0.25 seconds it is near 0.5, with some room for the
    // length of a frame.
    Lamp->Switch(false);
    EXPECT_EQ(Emission(), 1);
    EXPECT_FALSE(Shines());
    RunSeconds(0.25);
    EXPECT_NEAR(Emission(), 0.5f, 0.04f);
    RunSeconds(0.3);
    EXPECT_EQ(Emission(), 0);

    Lamp->Switch(true);
    // The glass glows before the beam comes on: at 0.05 seconds the emission is about 1 and the
    // beam is dark, and by 0.15 seconds it shines.
    RunSeconds(0.05);
    EXPECT_NEAR(Emission(), 1, 0.01f);
    EXPECT_FALSE(Shines());
    RunSeconds(0.1);
    EXPECT_TRUE(Shines());
}

TEST_F(LampTest, ASoftLampThatBreaksWhileFadingInStaysDarkAndGetsItsMaterialBack) {
    SpawnLamp(Breakable + R"(, "IsSoftSwitch": true)");
    Lamp->Switch(true);
    Lamp->Kill();
    // This is longer than the fade in takes, so a fade that went on after the break would have lit
    // the beam by now. The wish to be on is kept, and restoring the lamp lights it.
    RunSeconds(0.3);
    EXPECT_FALSE(Shines());

    Lamp->RestoreObject();
    EXPECT_EQ(Glass(), "lamp-red");
    EXPECT_TRUE(Shines());
}

class CarLightingTest : public VehicleTest {
protected:
    CarLightingTest() {
        // Members are set up before the constructor's body runs, so the car and its lighting exist
        // by now. What happened while the car was spawned is not in `Events`.
        Lighting->OnSetActiveLight.Subscribe(
            [this](CarLightType type, bool isOn) { Events.push_back(Format("{0} {1}", type, isOn ? "on" : "off")); });
    }
    bool IsLit(const std::string& lamp) const { return Part<LightObject>(Car, "Lamps/" + lamp)->LightIsOn(); }

    // `Car` must stay declared above `Lighting`, whose initializer reads it.
    Ref<CarController> Car = SpawnRunningSedan();
    Ref<CarLighting> Lighting = Car->GetComponent<CarLighting>();
    std::vector<std::string> Events;
};

TEST_F(CarLightingTest, BrakeAndReverseLampsFollowTheCar) {
    AccelerateTo(Car, 10);
    Events.clear();
    Driver(Car).BrakeReverse = 1;
    RunSeconds(0.5);
    EXPECT_TRUE(IsLit("BrakeL"));
    EXPECT_THAT(Events, ElementsAre("Brake on"));

    // The same pedal is still down, but by now the car has stopped and rolls backwards, so the
    // brake lamp gives way to the reverse lamp.
    RunSeconds(2);
    EXPECT_FALSE(IsLit("BrakeL"));
    EXPECT_TRUE(IsLit("ReverseR"));
    // Letting go of the car puts its lamps out and also ends the listening, so the reset below
    // raises no event.
    Lighting->SetCar(nullptr);
    EXPECT_FALSE(IsLit("ReverseR"));
    Events.clear();
    Car->ResetVehicle();
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(CarLightingTest, SignalsToggleReplaceEachOtherAndBlink) {
    using enum TurnsStates;
    // The same side again toggles, so three times Left ends with it on. Right then replaces it,
    // and the event list shows that no "TurnLeft off" is sent for this.
    for (const TurnsStates state : {Left, Left, Left, Right}) Lighting->TurnsEnable(state);
    EXPECT_TRUE(IsLit("RearTurnR") && !IsLit("RearTurnL"));

    Lighting->SetLights(CarLightType::Alarm, true);
    // A quarter of a second moves the samples to the middle of the half-second phases: 0.25 is
    // lit, 0.75 dark and 1.25 lit again.
    RunSeconds(0.25);
    for (const bool isLit : {true, false, true}) {
        EXPECT_EQ(IsLit("FrontTurnL"), isLit);
        EXPECT_EQ(IsLit("RearTurnR"), isLit);
        RunSeconds(0.5);
    }
    // Switching off one side also stops the alarm, and without an event, as the list ends with
    // "Alarm on".
    Lighting->SetLights(CarLightType::TurnLeft, false);
    RunSteps(60, [&] { EXPECT_FALSE(IsLit("FrontTurnL")); });
    EXPECT_THAT(Events, ElementsAre("TurnLeft on", "TurnLeft off", "TurnLeft on", "TurnRight on", "Alarm on"));
}

TEST_F(CarLightingTest, TheFirstOfAChainDecidesWhetherASignalStartsOrStops) {
    const auto late = SpawnWith<CarLighting>();
    Lighting->TurnsEnable(TurnsStates::Left);
    Lighting->SetAdditionalLighting(late);
    // The first lighting is on Left and `late` is off when they are joined. If each toggled by its
    // own state they would go opposite ways; instead the first one's result, Off and then Left,
    // holds for both.
    for (const TurnsStates result : {TurnsStates::Off, TurnsStates::Left}) {
        Lighting->TurnsEnable(TurnsStates::Left);
        EXPECT_EQ(Lighting->CurrentTurnsState(), result);
        EXPECT_EQ(late->CurrentTurnsState(), result);
    }
    late->SwitchMainLights();
    EXPECT_FALSE(late->MainLightsIsOn()) << "it has no head lamps";
}

}  // namespace
}  // namespace vehicles
