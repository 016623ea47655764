/*
 * Checks the marks, smoke, sparks and exhaust that a car leaves behind by looking at the trails
 * and particles themselves. The fixture spawns a running sedan and its effects; Skid and Stop
 * bring about and end the slip that draws marks and smoke. Particles of the ground appear only if
 * Watch has put the car in view, whereas skid marks are drawn regardless. Other tests raise
 * contacts, damage or engine events directly and see which emitters answer.
 */
#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/effects/CarVFX.h"

namespace vehicles {
namespace {

class EffectsTest : public VehicleTest {
protected:
    /// Locks the rear wheels at speed.
    void Skid() {
        // The velocity is set directly, so each skid starts at 20 m/s whatever came before. The
        // hand brake stays on after the call.
        Car->RB()->SetVelocity(Car->Owner().Forward() * 20);
        Driver(Car) = {.HandBrake = true};
        RunSeconds(1);
    }
    void Stop() {
        Car->RB()->SetVelocity(Vector3::Zero);
        RunSeconds(0.3);
    }
    long MarksBeingDrawn() const {
        // An entry whose wheel is not drawing holds an empty reference, so the size of the list
        // would count too many.
        return std::ranges::count_if(Effects->ActiveTrails(), [](auto& entry) { return bool(entry.Trail); });
    }
    std::size_t Puffs(std::string_view path) const {
        return Effects->Owner().Find(path)->GetComponent<ParticleSystem>()->Particles().size();
    }
    const std::vector<Particle>& TyreSmoke() const {
        return Car->Wheels[0]->CurrentGroundConfig().SlipParticles->Particles();
    }

    // Must be declared before Effects, whose initialiser reads it.
    Ref<CarController> Car = SpawnRunningSedan();
    Ref<CarVFX> Effects = Car->GetComponentInChildren<CarVFX>();
};

TEST_F(EffectsTest, ASkidMarkStaysWhereItWasDrawnAndItsTrailIsUsedAgain) {
    // Set before the first skid, because the marks are copies of this trail.
    Effects->TrailRef->Lifetime = 2;
    Skid();
    const Ref<TrailRenderer> mark = Effects->ActiveTrails()[2].Trail;
    ASSERT_TRUE(mark);
    EXPECT_GT(Distance(mark->Points().front().Position, mark->Points().back().Position), 10);
    EXPECT_NEAR(mark->Points().back().Position.y, 0.05f, 0.04f);
    EXPECT_THAT(TyreSmoke(), IsEmpty()) << "nobody is looking";

    Car->ResetVehicle();
    // The reset lets go of the marks at once, but the trail itself lives on under the shared
    // holder until its 2 s are over.
    EXPECT_EQ(MarksBeingDrawn(), 0);
    RunSeconds(1.5);
    EXPECT_EQ(mark->Owner().Parent()->Path(), "Effects Holder/Effects for Sedan");
    EXPECT_LT(mark->Points().back().Position.y, 0.1f);
    RunSeconds(1);
    // The trail is switched off, not destroyed, and so can serve the next skid.
    EXPECT_FALSE(mark->IsActiveAndEnabled());

    const std::size_t trails = Scene::FindAll<TrailRenderer>(Search::IncludeInactive).size();
    Skid();
    EXPECT_EQ(MarksBeingDrawn(), 2);
    // Inactive trails are counted as well, so an equal number proves that the second skid created
    // none.
    EXPECT_EQ(Scene::FindAll<TrailRenderer>(Search::IncludeInactive).size(), trails);
    Stop();
    EXPECT_EQ(MarksBeingDrawn(), 0);
}

TEST_F(EffectsTest, ASilencedOrDeadWheelDrawsNothing) {
    Skid();
    // The two rear wheels are the ones that skid, and each is stopped in a different way.
    Car->Wheels[2]->SetStopEmitFX(true);
    Car->Wheels[3]->Kill();
    RunFrames();
    EXPECT_EQ(MarksBeingDrawn(), 0);
}

TEST_F(EffectsTest, SlippingTyresSmokeEvenWithoutATrailToCopy) {
    Effects->TrailRef = nullptr;
    Watch(Car);
    EXPECT_THAT(TyreSmoke(), IsEmpty());
    Skid();
    EXPECT_EQ(MarksBeingDrawn(), 0);
    ASSERT_GT(TyreSmoke().size(), 10);
    const Particle& latest = TyreSmoke().back();
    EXPECT_TRUE(Near(latest.Position, Car->Wheels[3]->HitPoint(), 0.6f));
    EXPECT_EQ(latest.StartSize, 1);
    EXPECT_LT(latest.Lifetime, 20 * 0.11f) << "the tyre is still cool";

    const std::size_t puffs = TyreSmoke().size();
    // At a time scale of 0 frames still run while the car still slips, so smoke tied to frames
    // would pile up.
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(TyreSmoke().size(), puffs) << "none piles up behind a menu or an ad";
}

TEST_F(EffectsTest, AnImpactPlaysTheParticlesOfItsSpeedButNotTooOften) {
    Watch(Car);
    const auto sparks = Part<ParticleSystem>(Car, "Effects/Sparks");
    const auto scuff = Part<ParticleSystem>(Car, "Effects/Scuff");
    // Of the two points the sparks are expected at the second.
    const ContactPoint points[] = {{{1, 0, 0}, Vector3::Up}, {{2, 0, 0}, Vector3::Up}};
    Contact contact{.Other = Floor->GetComponent<Collider>(), .Points = points, .RelativeVelocity = {0, 4, 0}};
    Car->OnContactBegin(contact);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_TRUE(Near(sparks->Owner().Position(), {2, 0, 0}));

    // A faster, sideways contact calls for other particles, but it comes straight after the first
    // and is ignored.
    contact.RelativeVelocity = {30, 0, 0};
    Car->OnContactBegin(contact);
    RunSeconds(0.15);
    Car->OnContactStay(contact);
    // Adding the flag to the number of living puffs catches an emitter that has started as well as
    // one that has already stopped.
    EXPECT_EQ(scuff->IsPlaying() + Puffs("Scuff"), 0) << "too soon, and then the car was standing";
    Car->OnContactBegin(contact);
    EXPECT_TRUE(scuff->IsPlaying());

    RunSeconds(0.15);
    // From here on nothing may play: the first contact finds its particles gone, and the second
    // comes without any points.
    Effects->DefaultCollisionParticles = nullptr;
    Car->OnContactBegin(contact);
    RunSeconds(0.15);
    Effects->Vehicle()->CollisionAction.Raise(*Car, {.Other = contact.Other, .RelativeVelocity = {0, 9, 0}});
    EXPECT_FALSE(scuff->IsPlaying() || sparks->IsPlaying());
}

TEST_F(EffectsTest, TheEngineSmokesInStagesAsItsHealthFalls) {
    DamageableObject& engine = *Car->EngineDamageableObject;
    // Lets each hit land in full, so that the health reaches exactly the share asked for.
    engine.MaxDamage = kInfinity;
    const auto shown = [&] {
        std::string names;
        for (const auto& stage : Effects->Owner().Find("Engine")->GetComponentsInChildren<ParticleSystem>()) {
            // Inactive emitters are not found, so the joined names tell which stages are on:
            // "SmokeFire" means both at once.
            names += stage->Owner().Name();
        }
        return names;
    };
    EXPECT_EQ(shown(), "");
    for (const auto& [health, stages] : {std::pair{0.75f, "Steam"}, {0.5f, "Smoke"}, {0.2f, "SmokeFire"}}) {
        // The damage is the gap between the present health and the wanted one: from 100 to 75
        // takes 25, and from 50 to 20 takes 30.
        engine.SetDamage(engine.Health - engine.InitHealth() * health);
        EXPECT_EQ(shown(), stages);
    }
    engine.RestoreObject();
    EXPECT_EQ(shown(), "");
}

TEST_F(EffectsTest, TheTailpipeShowsCrankingLoadBoostAndBackfires) {
    Car->StopEngine();
    Car->StartEngineDellay = 1;
    Car->StartEngine();
    // 24 steps are 0.48 s, and the puffs begin only in the second half of the one-second cranking;
    // ten steps later there are ten.
    RunSteps(24);
    EXPECT_EQ(Puffs("Tailpipe/Exhaust"), 0);
    RunSteps(10);
    EXPECT_EQ(Puffs("Tailpipe/Exhaust"), 10);
    RunSeconds(1);
    // Puffs from the cranking have died out, and an idling engine adds none.
    EXPECT_EQ(Puffs("Tailpipe/Exhaust"), 0);

    Car->PlayBackfireWithProbability(1);
    EXPECT_EQ(Puffs("Tailpipe/BackFire"), 1);
    Driver(Car) = {.Boost = true};
    RunSteps(3);
    // Boost without throttle gives no flame; the pedal has to be down as well.
    EXPECT_EQ(Puffs("Tailpipe/Boost"), 0);
    Driver(Car).Acceleration = 1;
    RunSteps(50);
    EXPECT_GT(Puffs("Tailpipe/Boost"), 0);
    EXPECT_GT(Puffs("Tailpipe/Exhaust"), 0);
}

TEST_F(EffectsTest, EffectsInTheWrongPlaceSaySoAndSwitchThemselvesOff) {
    EXPECT_FALSE(SpawnWith<VehicleVFX>()->IsEnabled());
    EXPECT_TRUE(TakeLog("[VehicleVFX] VehicleVFX without VehicleController in parent"));
    // A trailer does have a vehicle controller, but CarVFX needs a car and therefore refuses it.
    EXPECT_FALSE(Spawn(R"({"template": "templates/trailer"})")->AddComponent<CarVFX>()->IsEnabled());
    EXPECT_TRUE(TakeLog("[Trailer] CarVFX without CarController"));
}

}  // namespace
}  // namespace vehicles
