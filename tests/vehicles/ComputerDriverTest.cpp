/*
 * Lets computer drivers race, drift and pursue in the running physics and judges them by what
 * their cars do and which pedals they hold. Most tests lay a straight path, put drivers and other
 * cars on it and then wait for a condition or a number of steps. The conditions often do more than
 * test: they also work the pedals of the other cars and record extremes. A driver takes its
 * settings from its own config asset or from that of the path.
 */
#include <algorithm>

#include "platform/core/Random.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/ai/DriftAIControl.h"
#include "vehicles/ai/PursuitAIControl.h"
#include "vehicles/ai/RaceAIControl.h"

namespace vehicles {
namespace {

class ComputerDriverTest : public VehicleTest {
protected:
    /// An open path along z from the origin, with the default config and 4 m of room on either side.
    Ref<AIPath> LayStraight(float length, float speedLimit) {
        return SceneObject::Create("Path")->AddComponent<AIPath>([&](AIPath& path) {
            path.LoopedPath = false;
            path.AIConfigAsset = Config;
            // Eleven waypoints at equal distances: a length of 600 puts them 60 m apart, with the
            // last one exactly at the end.
            for (int i = 0; i <= 10; ++i) {
                path.Waypoints.push_back({SceneObject::Create("Point"), 4, 4, speedLimit});
                path.Waypoints.back().Point->SetPosition({0, 0, length * float(i) / 10});
            }
        });
    }
    Ref<CarController> SedanAt(Vector3 place, float yaw = 0) {
        // The engine has to run from the start, since nobody gets into these cars.
        return SpawnSedan(R"("StartEngineInAwake": true)",
                          Format(R"("position": {0}, "rotation": [0, {1}, 0])", ToJson(place).Dump(), yaw));
    }
    template <class Control>
    Ref<Control> DriverAt(Vector3 place, float yaw = 0) {
        return SedanAt(place, yaw)->Owner().AddComponent<Control>();
    }
    Ref<PursuitAIControl> Pursue(Ref<CarController> target, Vector3 from = {}) {
        // The doubled braces stand for single ones in the formatted text.
        const auto pursuer =
            Spawn(Format(R"({{"template": "templates/drivers/pursuer", "position": {0}}})", ToJson(from).Dump()))
                ->GetComponent<PursuitAIControl>();
        pursuer->TargetRB = target->RB();
        return pursuer;
    }
    void BuildWall(Vector3 place) {
        Spawn(R"({"name": "Wall", "components": [{"type": "BoxCollider", "Size": [12, 6, 1]}]})")->SetPosition(place);
    }
    // The count is shared by all drivers that a test registers.
    void CountResets(const BaseAIControl& driver) {
        driver.GetComponent<CarController>()->AfterResetVehicleAction.Subscribe([this] { ++Resets; });
    }

    // The hand brake tells a parked driver from one that merely keeps off the pedals, which a test
    // below relies on.
    static bool IsParked(const BaseAIControl& driver) {
        return driver.HandBrake() && driver.Acceleration() == 0 && driver.BrakeReverse() == 0 &&
               driver.Horizontal() == 0;
    }
    static float OffTheLine(const PositioningAIControl& driver) {
        // Measured to the driver's own point of progress, so a progress that lags behind or runs
        // ahead counts as a deviation too.
        return Distance(driver.Owner().Position(), driver.ProgressPoint().Position);
    }

    std::shared_ptr<BaseAIConfigAsset> Config = New<BaseAIConfigAsset>();
    int Resets = 0;
};

TEST_F(ComputerDriverTest, FourRacersFinishThreeLapsOnTheRoadAndOvertakeWithoutAReset) {
    Floor->SetPosition({0, -1.04f, 0});
    const auto racers = Spawn(R"({"template": "templates/track/races"})")->GetComponentsInChildren<RaceAIControl>();
    ASSERT_EQ(racers.size(), 4);
    for (const auto& racer : racers) CountResets(*racer);
    RunSteps();
    const auto progress = [](Ref<RaceAIControl> racer) { return racer->ProgressDistance(); };
    // The order matters below: the front of the list is the leader and the back is the car that
    // starts last.
    ASSERT_TRUE(std::ranges::is_sorted(racers, std::greater(), progress));

    // Counted from the leader's starting place, so the cars behind it have to drive a little more
    // than three laps.
    const float finish = progress(racers.front()) + 3 * racers.front()->AIPath->Length();
    const auto carsAheadOf = [&](Ref<RaceAIControl> racer) {
        return std::ranges::count_if(racers,
                                     [&](Ref<RaceAIControl> other) { return progress(other) > progress(racer); });
    };
    // The fastest starts last. Whether it also leads at the flag hangs on every last bit of the race, and the
    // libraries below us round differently on each processor.
    std::ptrdiff_t fewestAheadOfTheFastest = 3;
    float widest = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const auto& racer : racers) widest = Max(widest, OffTheLine(*racer));
            fewestAheadOfTheFastest = std::min(fewestAheadOfTheFastest, carsAheadOf(racers.back()));
            // The race ends when even the car with the least progress has passed the finish.
            return progress(std::ranges::min(racers, {}, progress)) > finish;
        },
        150));
    EXPECT_EQ(Resets, 0);
    EXPECT_LT(widest, 8);
    EXPECT_LT(fewestAheadOfTheFastest, 3) << "nobody overtook";
}

TEST_F(ComputerDriverTest, ARacerPassesASlowCarOnTheFreeSideAndReturnsToTheLine) {
    // Replaces the default config with the one for races. The zones of 4 m on either side remain
    // and leave room to pass.
    LayStraight(600, 16)->AIConfigAsset = Assets::Load<BaseAIConfigAsset>("drivers/race");
    for (const float side : {-1, 1}) {
        const Ref<CarController> slow = SedanAt({side * 0.9f, 0, 40});
        const auto racer = DriverAt<RaceAIControl>({});
        bool hasTouched = false;
        slow->CollisionAction.Subscribe([&](auto&, auto&) { hasTouched = true; });
        // The wait calls this again and again, so it also works the slow car's throttle: full
        // below 7 m/s, none above.
        const auto isAheadBy = [&](float metres) {
            Driver(slow).Acceleration = slow->CurrentSpeed() < 7;
            return racer->Owner().Position().z > slow->position().z + metres;
        };
        ASSERT_TRUE(RunUntil([&] { return isAheadBy(0); }, 20));
        // Multiplying by the side lets one check serve both passes: with the slow car at -0.9 the
        // racer must be beyond +1.
        EXPECT_LT(racer->Owner().Position().x * side, -1);
        ASSERT_TRUE(RunUntil([&] { return isAheadBy(50); }, 20));
        EXPECT_NEAR(racer->Owner().Position().x, 0, 0.3);
        EXPECT_FALSE(racer->AheadRB()) << "it does not see itself";
        EXPECT_FALSE(hasTouched);
        // Both cars are removed and a frame is run, so that the next pair has the path to itself.
        Destroy(slow->Owner());
        Destroy(racer->Owner());
        RunFrames();
    }
}

TEST_F(ComputerDriverTest, WithNoRoomToPassTheDriversSlowDownForTheCarAhead) {
    for (WaypointData& waypoint : LayStraight(600, 20)->Waypoints) {
        // Without zones there is no room on either side, and braking is all that is left.
        waypoint.OvertakeZoneLeft = waypoint.OvertakeZoneRight = 0;
    }
    const auto timid = New<RaceAIConfigAsset>();
    timid->RaceAIConfig.Aggressiveness = 0;
    // Both drivers want to go 20, twice the speed that the cars ahead are held at below.
    timid->AIConfig.MaxSpeed = 20;
    const auto racer = DriverAt<RaceAIControl>({});
    const auto drifter = DriverAt<DriftAIControl>({0, 0, 200});
    racer->AIConfigAsset = drifter->AIConfigAsset = timid;
    const Ref<CarController> ahead[] = {SedanAt({0, 0, 30}), SedanAt({0, 0, 230})};
    bool drifterBrakedForIt = false;
    RunSteps(700, [&] {
        for (const auto& car : ahead) Driver(car).Acceleration = car->CurrentSpeed() < 10;
        // Keeps the result once it has been true, because the drifter need not be braking at the
        // last step. Braking counts only while the right car is seen ahead.
        drifterBrakedForIt |= drifter->AheadRB() == ahead[1]->RB() && drifter->BrakeReverse() > 0.1f;
    });
    EXPECT_EQ(racer->AheadRB(), ahead[0]->RB());
    EXPECT_NEAR(racer->Car()->CurrentSpeed(), 10, 1);
    EXPECT_TRUE(drifterBrakedForIt);
}

TEST_F(ComputerDriverTest, AgainstAWallItBacksOutAndIsResetWhenThatDidNotHelp) {
    LayStraight(200, 10);
    BuildWall({0, 0, 3});
    // Lets the first seconds go by. A driver that is stuck during them is reset without backing
    // out, as the next test shows.
    RunSeconds(6);
    // Starting 1.5 m beside the line makes the racer steer to the left, so there is a steering
    // angle to turn round when it backs out.
    const auto racer = DriverAt<RaceAIControl>({1.5f, 0, 0});
    CountResets(*racer);
    RunSeconds(1.9);
    const float steering = racer->Horizontal();
    ASSERT_LT(steering, -0.1f);
    ASSERT_TRUE(RunUntil([&] { return racer->Reverse(); }, 2));
    // Backing out with the opposite lock turns the nose further toward the line.
    EXPECT_NEAR(racer->Horizontal(), -steering, 0.2);
    EXPECT_EQ(racer->BrakeReverse(), 1);

    // Backing out lasts about two seconds: it still goes on after 1.9 s and is over after 2.1 s.
    RunSeconds(1.9);
    EXPECT_TRUE(racer->Reverse());
    EXPECT_LT(racer->Owner().Position().z, -2);
    EXPECT_EQ(Resets, 0);

    RunSeconds(0.2);
    EXPECT_FALSE(racer->Reverse());
    // Holding the car in place makes it stuck again soon after the reverse, which now leads to a
    // reset.
    racer->Car()->RB()->IsKinematic = true;
    racer->Car()->RB()->SetVelocity({});
    RunSeconds(2.1);
    EXPECT_EQ(Resets, 1);
}

TEST_F(ComputerDriverTest, BeingStuckInTheFirstSecondsCountsAsAFailedReverse) {
    LayStraight(200, 10);
    BuildWall({0, 0, 3});
    const auto racer = DriverAt<RaceAIControl>({});
    CountResets(*racer);
    // The wait has to run out: in four seconds the driver never backs out but is reset once.
    EXPECT_FALSE(RunUntil([&] { return racer->Reverse(); }, 4));
    EXPECT_EQ(Resets, 1);
}

TEST_F(ComputerDriverTest, ItJoinsAnOpenPathAtTheNearestPointAndParksAtItsEnd) {
    LayStraight(100, 12);
    const Ref<PositioningAIControl> drivers[] = {DriverAt<RaceAIControl>({3, 0, 60.1f}),
                                                 DriverAt<DriftAIControl>({-3, 0, 20.4f})};
    // One millisecond is shorter than a physics step, so the drivers choose their starting points
    // before the cars have moved.
    RunFrames(1, 0.001);
    EXPECT_EQ(drivers[0]->ProgressDistance(), 60);
    // The nearest point is found to half a metre: 60.1 becomes 60 and 20.4 becomes 20.5.
    EXPECT_EQ(drivers[1]->ProgressDistance(), 20.5f);
    RunSeconds(25);
    for (const auto& driver : drivers) {
        EXPECT_TRUE(driver->Finished());
        EXPECT_TRUE(IsParked(*driver));
        EXPECT_LT(driver->Car()->CurrentSpeed(), 0.1f);
    }
}

TEST_F(ComputerDriverTest, ALimitOfZeroKeepsAStandingCarOffThePedals) {
    LayStraight(100, 0);
    const auto pursuer = DriverAt<PursuitAIControl>({20, 0, 60});
    const auto standstill = New<BaseAIConfigAsset>();
    // The pursuer has no path whose limit could stop it, so its own config sets both speeds to
    // zero.
    standstill->AIConfig.MinSpeed = standstill->AIConfig.MaxSpeed = 0;
    pursuer->AIConfigAsset = standstill;
    pursuer->TargetRB = SedanAt({20, 0, 70})->RB();
    const Ref<BaseAIControl> drivers[] = {DriverAt<RaceAIControl>({}), DriverAt<DriftAIControl>({0, 0, 30}), pursuer};
    // The cars are held still, so that there is no speed to brake away.
    for (const auto& driver : drivers) driver->GetComponent<Rigidbody>()->IsKinematic = true;
    RunSteps(2);
    // Without this check a pursuer that had noticed nobody could also have its pedals at zero.
    ASSERT_TRUE(pursuer->InPursuit());
    for (const auto& driver : drivers) {
        EXPECT_EQ(driver->Acceleration(), 0);
        EXPECT_EQ(driver->BrakeReverse(), 0);
        EXPECT_FALSE(driver->HandBrake());
    }
}

TEST_F(ComputerDriverTest, WithoutAPathOrAConfigItReportsThatAndStandsDown) {
    const auto lost = DriverAt<RaceAIControl>({});
    RunSteps(2);
    EXPECT_TRUE(TakeLog("AIPath not found"));
    EXPECT_FALSE(lost->IsEnabled());

    // The path now exists but carries no config, and the driver has none either, so the second
    // message is reached.
    LayStraight(100, 10)->AIConfigAsset = nullptr;
    const auto untaught = DriverAt<DriftAIControl>({9, 0, 0});
    RunSteps(2);
    EXPECT_TRUE(TakeLog("AIConfig not found"));
    EXPECT_FALSE(untaught->IsEnabled());
}

TEST_F(ComputerDriverTest, ATemplateOfADriverWithoutItsCarIsRefusedButACopyOfOneBuiltInCodeStandsDown) {
    Provide("templates/drivers/walker",
            R"({"components": [{"type": "RaceAIControl", "AIConfigAsset": "drivers/race"}]})");
    // A driver that comes from a template without a car is refused while the template is being
    // read, and the message names the place in it.
    EXPECT_EQ(support::RefusalOf([&] { Spawn(R"({"template": "templates/drivers/walker"})"); }),
              "templates/drivers/walker.json: components[0]: CarController not found");
    Provide("templates/drivers/early", R"({"components": [{"type": "RaceAIControl"}, {"type": "CarController"}]})");
    const Ref<SceneObject> early = Spawn(R"({"template": "templates/drivers/early"})");
    EXPECT_TRUE(early->GetComponent<RaceAIControl>()) << "a driver may be listed before its car";
    EXPECT_TRUE(TakeLog("vehicle without a Rigidbody"));
    Destroy(early);

    LayStraight(100, 10);
    // This driver is built in code and then copied. The copy is accepted, and the missing car is
    // reported only once it runs.
    const auto walker = platform::Instantiate(SpawnWith<RaceAIControl>());
    RunSteps(1);
    EXPECT_TRUE(TakeLog("CarController not found"));
    EXPECT_FALSE(walker->IsEnabled());
}

TEST_F(ComputerDriverTest, ItNeedsACarSteersNoneWithoutALockAndParksOnceItsPathIsGone) {
    const Ref<AIPath> path = LayStraight(100, 10);
    const auto walker = SpawnWith<RaceAIControl>();
    const auto racer = DriverAt<RaceAIControl>({});
    // With a lock of zero there is nothing to take a share of. The steering must then be 0, while
    // the throttle works as usual.
    racer->GetComponent<CarController>()->Steer.MaxSteerAngle = 0;
    RunSteps(5);
    EXPECT_TRUE(TakeLog("CarController not found"));
    EXPECT_FALSE(walker->IsEnabled());
    EXPECT_EQ(racer->Horizontal(), 0);
    EXPECT_EQ(racer->Acceleration(), 1);

    Destroy(path->Owner());
    RunSteps(2);
    EXPECT_TRUE(IsParked(*racer));
}

TEST_F(ComputerDriverTest, AStuckDrifterBacksOutAtFullPedalAndARacerWithThePedalThatItHad) {
    // With 0 here, being stuck soon after the start leads to backing out and not to a reset.
    Config->AIConfig.BetweenReverseTimeForReset = 0;
    LayStraight(200, 0.75f);
    const Ref<BaseAIControl> drivers[] = {DriverAt<DriftAIControl>({}), DriverAt<RaceAIControl>({0, 0, 100})};
    for (const auto& driver : drivers) driver->GetComponent<Rigidbody>()->UseGravity = false;
    // Held in the air at 0.5 m/s, the cars count as stuck. 110 steps are 2.2 s, just enough for
    // the reverse to begin.
    RunSteps(110, [&] {
        for (const auto& driver : drivers) {
            driver->Car()->SetPosition(driver->Car()->position().WithY(2));
            driver->Car()->RB()->SetVelocity({0, 0, 0.5f});
        }
    });
    ASSERT_TRUE(drivers[0]->Reverse() && drivers[1]->Reverse());
    EXPECT_EQ(drivers[0]->BrakeReverse(), 1);
    // At 0.5 m/s under a limit of 0.75 the racer was pressing its pedal about halfway, and it
    // backs out with the same pressure.
    EXPECT_NEAR(drivers[1]->BrakeReverse(), 0.5f, 0.02f);
}

TEST_F(ComputerDriverTest, ItBoostsByChanceWhileInAZoneAndKeepsTheCarFromThePlayer) {
    LayStraight(300, 15);
    const auto zone = Spawn(R"({"name": "Zone", "position": [0, 0, 25], "components": [
        {"type": "BoxCollider", "Size": [20, 4, 20], "IsTrigger": true},
        {"type": "AITrigger", "BoostProbability": 1}]})")
                          ->GetComponent<AITrigger>();
    const auto racer = DriverAt<RaceAIControl>({});
    RunSteps();
    // The player gets into the car that the racer drives. The checks that follow still depend on
    // the racer working the controls.
    racer->Car()->EnterInCar();
    ASSERT_TRUE(RunUntil([&] { return racer->Car()->InBoost(); }, 10));
    // The zone reaches from z = 15 to 35. The car's front enters it while its centre is still
    // about 2 m short.
    EXPECT_NEAR(racer->Owner().Position().z, 13, 1.5);
    ASSERT_TRUE(RunUntil([&] { return !racer->Boost(); }, 10));
    EXPECT_GT(racer->Owner().Position().z, 32);

    zone->BoostProbability = 0.7f;
    for (const float draw : {0.69f, 0.71f}) {
        // Fixes the next random draw: 0.69 lies below the probability of 0.7 and boosts, 0.71 does
        // not.
        Random::Script({draw});
        racer->SetActiveTrigger(zone);
        EXPECT_EQ(racer->Boost(), draw < 0.7f);
    }
}

TEST_F(ComputerDriverTest, TheDrifterSlidesThroughItsBendsAndStaysOnTheCourse) {
    Floor->SetPosition({0, -1.04f, 0});
    const auto course = Spawn(R"({"template": "templates/track/drift-course"})")->GetComponent<AIPath>();
    const auto drifter = Spawn(R"({"template": "templates/drivers/drifter"})")->GetComponent<DriftAIControl>();
    CountResets(*drifter);
    int sliding = 0;
    int onHandBrake = 0;
    float widest = 0;
    RunSteps(2500, [&] {
        // Counts the steps in which the car moves faster than 6 m/s and more than 15 degrees away
        // from its heading. The 500 demanded below are 10 s out of 50.
        sliding += drifter->Car()->CurrentSpeed() > 6 && Abs(drifter->Car()->VelocityAngle()) > 15;
        onHandBrake += drifter->HandBrake();
        widest = Max(widest, OffTheLine(*drifter));
        // Checked at each step: the hand brake and the foot brake are never used together.
        EXPECT_FALSE(drifter->HandBrake() && drifter->BrakeReverse() > 0);
    });
    EXPECT_GT(drifter->ProgressDistance(), 2 * course->Length());
    EXPECT_GT(sliding, 500);
    EXPECT_GT(onHandBrake, 0);
    EXPECT_LT(widest, 10);
    EXPECT_EQ(Resets, 0);
}

TEST_F(ComputerDriverTest, ThePursuerNoticesWhatIsNearOrInPlainViewAhead) {
    const struct {
        float Ahead;
        bool IsHidden;
        bool IsNoticed;
    } cases[] = {{25, true, true}, {100, false, true}, {100, true, false}, {-100, false, false}, {170, false, false}};
    float lane = 0;
    for (const auto& [ahead, isHidden, isNoticed] : cases) {
        // Earlier pairs stay in the scene, so each new one gets a lane of its own 50 m further on.
        lane += 50;
        const auto pursuer = Pursue(SedanAt({lane, 0, ahead}), {lane, 0, 0});
        if (isHidden) BuildWall({lane, 0, 15});
        RunSeconds(1.2);
        EXPECT_EQ(pursuer->InPursuit(), isNoticed) << ahead;
        EXPECT_EQ(IsParked(*pursuer), !isNoticed) << ahead;
    }
}

TEST_F(ComputerDriverTest, ThePursuerCatchesACarThatDrivesOffAndWaitsOnceThatIsGone) {
    const Ref<CarController> target = SedanAt({40, 0, 80}, 70);
    const auto pursuer = Pursue(target);
    bool isCaught = false;
    target->CollisionAction.Subscribe(
        [&](auto&, const Contact& hit) { isCaught |= hit.OtherBody == pursuer->Car()->RB(); });
    EXPECT_TRUE(RunUntil(
        [&] {
            Driver(target).Acceleration = target->CurrentSpeed() < 15;
            return isCaught;
        },
        30));
    // The target began at x = 40, so it was caught only after a real chase of more than 60 m.
    EXPECT_GT(target->position().x, 100);

    Destroy(target->Owner());
    RunSteps(2);
    EXPECT_TRUE(IsParked(*pursuer));
}

TEST_F(ComputerDriverTest, APursuerWithoutAConfigWaits) {
    const auto pursuer = DriverAt<PursuitAIControl>({});
    // At 10 m the target is well within the distance at which even a hidden car was noticed above,
    // so it is the lack of a config that makes the pursuer wait.
    pursuer->TargetRB = SedanAt({0, 0, 10})->RB();
    RunSteps(5);
    EXPECT_TRUE(TakeLog("AIConfigAsset is Null"));
    EXPECT_FALSE(pursuer->InPursuit());
    EXPECT_TRUE(IsParked(*pursuer));
}

}  // namespace
}  // namespace vehicles
