/*
 * Binds head-up displays, in-car dials, fading texts and a frame counter to live scene objects and
 * compares what they show with the state behind them. A test spawns a vehicle, binds a display to
 * it with Show, sets the controls through Driver, advances the simulation and then reads texts,
 * colours, fill amounts and needle angles. Time matters throughout: a step is 0.02 s, so 100 steps
 * make 2 s, and many checks depend on how many steps or frames a fade or a refresh has had.
 */
#include "vehicles/ScreenTest.h"
#include "vehicles/car/TrailerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/ui/CarStateUI.h"
#include "vehicles/ui/DashboardInsideCar.h"
#include "vehicles/ui/SmallDisplays.h"

namespace vehicles {
namespace {

class DisplayTest : public ScreenTest {
protected:
    Ref<CarStateUI> Show(Ref<VehicleController> vehicle) {
        const auto display = Spawn(R"({"template": "templates/ui/head-up-display"})")->GetComponent<CarStateUI>();
        display->Initialize(vehicle);
        return display;
    }
    // Signed angle from -180 to 180, since Euler angles may come back as 0 to 360: a needle at 350
    // reads as -10 and can be compared with a formula that goes below zero.
    static float AngleOf(Ref<SceneObject> needle) { return DeltaAngle(0, needle->LocalEulerAngles().z); }
};

TEST_F(DisplayTest, FollowsADriveThroughTheGears) {
    const Ref<CarController> car = SpawnRunningSedan();
    const auto display = Show(car);
    // With no pause between refreshes the text keeps up with the accelerating car; a stale reading
    // would miss the 0.5 km/h tolerance below.
    display->UpdateSpeedTime = 0;
    std::string gears = "N";
    const auto noteGear = [&] {
        // Adds a reading only when it differs from the last one noted, so N, N, 1, 1 becomes "N1".
        if (!gears.ends_with(TextOf("Gear"))) gears += TextOf("Gear");
    };

    Driver(car) = {.Acceleration = 1, .Boost = true};
    // The comma operator notes the gear on each poll before testing it, so that short-lived
    // readings are caught too.
    ASSERT_TRUE(RunUntil([&] { return noteGear(), gears.ends_with("3"); }, 20));
    RunSeconds(0.5);
    // The N before each number is the neutral that the display shows while a shift is under way.
    EXPECT_EQ(gears, "N1N2N3");
    EXPECT_NEAR(std::stoi(TextOf("Tachometer/Speed")), car->CurrentSpeed() * 3.6, 0.5);
    EXPECT_EQ(TextOf("Units"), "kmh");
    // The needle sweeps from 120 degrees at rest to -120 at MaxRPM; half of MaxRPM points to 0.
    EXPECT_NEAR(AngleOf(display->ArrowRotateTransform), 120 - 240 * car->EngineRPM() / car->MaxRPM(), 5);
    EXPECT_NEAR(AngleOf(display->TurboArrowTransform), 90 - 180 * car->CurrentTurbo(), 0.1);
    // Proves that boost has been used, since the ratio on the next line would also hold for a
    // full, untouched gauge.
    EXPECT_LT(display->BoostFillImage->FillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(display->BoostFillImage->FillAmount(), car->BoostAmount() / car->Engine.BoostAmount);

    // One pedal serves both checks: it brakes hard enough for the ABS, and once the car has
    // stopped it selects reverse.
    Driver(car) = {.BrakeReverse = 1};
    EXPECT_TRUE(RunUntil([&] { return display->ABSIcon->Color.a == 1; }, 2));
    EXPECT_TRUE(RunUntil([&] { return TextOf("Gear") == "R"; }, 10));
}

TEST_F(DisplayTest, TheSpeedIsInTheChosenUnitAndRefreshedAtItsPace) {
    B::GameSettings().EnumMeasurementSystem = MeasurementSystem::Mile;
    const Ref<CarController> car = SpawnRunningSedan();
    Show(car)->UpdateSpeedTime = 0.5f;
    EXPECT_EQ(TextOf("Units"), "mph");

    Driver(car).Acceleration = 1;
    std::vector<std::string> shown;
    RunSteps(100, [&] { shown.push_back(TextOf("Tachometer/Speed")); });
    // std::unique drops neighbouring repeats, so the difference counts the runs of equal text. 100
    // steps are 2 s, and at one refresh every 0.5 s the accelerating car gives 4 different texts.
    EXPECT_EQ(std::unique(shown.begin(), shown.end()) - shown.begin(), 4);
}

TEST_F(DisplayTest, TheColourFadesToThatOfTheEngineSpeedEvenAcrossAChangeOfCar) {
    const Ref<CarController> car = SpawnRunningSedan(R"("Engine": {"CutOffRPM": 7000})");
    // A disabled car does not run its own engine, so the speeds set below stay as they are.
    car->SetEnabled(false);
    const auto display = Show(car);
    // The speeds fall from case to case, and 5600 and 5500 lie on either side of the limit between
    // the medium and the low colour; 5600 is exactly 0.8 of the cut-off at 7000.
    const std::pair<float, Color> cases[] = {
        {6750, display->HighRpmColor}, {5600, display->MediumRpmColor}, {5500, display->LowRpmColor}};
    for (const auto& [rpm, color] : cases) {
        car->SetEngineRPM(rpm);
        RunFrames(2);
        // Two frames are too few to finish the fade; ten more must reach the exact colour.
        EXPECT_NE(display->ArrowImage->Color, color);
        // Binds the display again in the middle of a fade, which must still run to its end.
        if (rpm == 5600) display->Initialize(car);
        RunFrames(10);
        EXPECT_EQ(display->ArrowImage->Color, color);
        EXPECT_EQ(display->CurrentGearText->Color, color);
    }
}

TEST_F(DisplayTest, AWarningLightsAtOnceAndFadesOut) {
    const Ref<CarController> car = SpawnRunningSedan();
    const Ref<Image> icon = Show(car)->HandbrakeIcon;
    EXPECT_EQ(icon->Color.a, 0);
    Driver(car).HandBrake = true;
    RunSteps();
    EXPECT_EQ(icon->Color.a, 1);
    Driver(car).HandBrake = false;
    RunSteps(2);
    // The icon loses 0.2 of its alpha a step, so two steps leave 0.6. Four more would reach -0.2,
    // hence the check for exactly 0 shows that the fade stops there.
    EXPECT_NEAR(icon->Color.a, 0.6, 1e-4);
    RunSteps(4);
    EXPECT_EQ(icon->Color.a, 0);
}

TEST_F(DisplayTest, ThePlanShowsEachPartWhereItIsInTheColourOfItsHealth) {
    const Ref<CarController> car = SpawnSedan();
    const auto display = Show(car);
    RunFrames();
    ASSERT_EQ(display->WheelImages().size(), 4);
    const Ref<Image> frontLeft = display->WheelImages()[0];
    // Only the direction of the wheel from the car's origin counts; the plan scales it by
    // MaxLocalDistanceBetweenWheels, whatever the size of the car.
    const Vector3 rest = car->Wheels[0]->LocalPositionOnAwake().Normalized();
    EXPECT_EQ(frontLeft->Owner().Name(), "Wheel_0");
    EXPECT_TRUE(
        Near(frontLeft->Owner().LocalPosition(), ToVector3(rest.XZ() * display->MaxLocalDistanceBetweenWheels)));
    EXPECT_FALSE(IsShown("Plan/Wheel"));

    const Ref<Wheel> wheel = car->Wheels[0];
    wheel->SetDamage(wheel->Health / 4);
    // A quarter of the health is gone, so the colour lies 0.75 of the way from low to high. Full
    // health has a colour of its own, as the untouched wheel shows.
    EXPECT_EQ(frontLeft->Color, Lerp(display->LowHPPartColor, display->HightHPPartColor, 0.75f));
    EXPECT_EQ(display->WheelImages()[1]->Color, display->FullHPPartColor);
    wheel->RestoreObject();
    EXPECT_EQ(frontLeft->Color, display->FullHPPartColor);

    const Ref<DamageableObject> engine = car->EngineDamageableObject;
    while (!engine->IsDead()) engine->SetDamage(20);
    EXPECT_EQ(display->EngineImage->Color, display->DeadPartColor);

    // Unbinding removes the wheel images, so the reference turns false, and cuts the link to the
    // engine: its repair no longer changes the colour.
    display->Uninitialize();
    RunFrames();
    engine->RestoreObject();
    EXPECT_FALSE(frontLeft);
    EXPECT_EQ(display->EngineImage->Color, display->DeadPartColor);
}

TEST_F(DisplayTest, ShowsWhatEachVehicleHasAndNothingOfTheLast) {
    const auto trailer = Spawn(R"({"template": "templates/trailer", "position": [9, 0, 0]})");
    const auto display = Show(trailer->GetComponent<TrailerController>());
    RunFrames();
    EXPECT_EQ(display->WheelImages().size(), 2);
    EXPECT_FALSE(IsShown("Dials/Turbo") || IsShown("Dials/Boost") || IsShown("Plan/Engine"));

    const Ref<CarController> car = SpawnSedan(R"("Engine": {"BoostAmount": 0})");
    car->SetEnabled(false);
    // Both the boost reserve and MaxRPM are zero here and serve as divisors. The gauges must read
    // 0, as a NaN would fail the comparisons below.
    car->Engine.MaxRPM = 0;
    display->Initialize(car);
    RunFrames();
    EXPECT_TRUE(IsShown("Dials/Turbo") && IsShown("Dials/Boost") && IsShown("Plan/Engine"));
    EXPECT_EQ(display->RPMPercent(), 0);
    EXPECT_EQ(display->BoostFillImage->FillAmount(), 0);

    // The display is still bound when its car disappears, and has to live through the next frames
    // without it.
    Destroy(car->Owner());
    RunFrames(2);

    EXPECT_FALSE(display->Initialize(nullptr));
    EXPECT_TRUE(TakeLog("Car is null"));
    RunFrames();
}

TEST_F(DisplayTest, TheNeedlesInsideACarStickWhenBrokenAndNeedACar) {
    constexpr const char* kDashboard = R"({"name": "Dials", "children": [{"name": "Speed"}, {"name": "RPM"}],
        "components": [{"type": "DashboardInsideCar", "SpeedArrow": "./Speed", "RPMArrow": "./RPM", "MaxSpeed": 70}]})";
    const Ref<CarController> car = SpawnRunningSedan();
    const auto dials = Spawn(kDashboard)->GetComponent<DashboardInsideCar>();
    // The dials look for a car among their parents, so they are attached before any frame runs.
    dials->Owner().SetParent(car->Owner());
    AccelerateTo(car, 10);
    const float speedAngle = AngleOf(dials->SpeedArrow);
    // 30 degrees is the rest position and the sweep is 210, so 10 m/s out of 70 gives 30 + 210 *
    // 10 / 70 = 60.
    EXPECT_NEAR(speedAngle, 60, 0.5);
    // Reads the raw angle because this needle can pass 180: at MaxRPM it stands at 240, which
    // AngleOf would turn into -120.
    EXPECT_NEAR(dials->RPMArrow->LocalEulerAngles().z, 30 + 210 * car->EngineRPM() / car->MaxRPM(), 0.1);
    dials->Kill();
    AccelerateTo(car, 15);
    // The car now does 15 m/s, yet the broken needle keeps its old angle to the last bit.
    // Disabling the dials is what sends it back to 30.
    EXPECT_EQ(AngleOf(dials->SpeedArrow), speedAngle);
    dials->SetEnabled(false);
    EXPECT_NEAR(AngleOf(dials->SpeedArrow), 30, 0.01);

    const Ref<SceneObject> stray = Spawn(kDashboard);
    RunFrames();
    EXPECT_TRUE(TakeLog("Car in parent not found"));
    EXPECT_FALSE(stray);
}

TEST_F(DisplayTest, ATextFadesAwayWhenACarEntersOrLeavesItsVolume) {
    const auto sign = [&](const char* action) {
        // Doubled braces come out of Format as single ones; only {0} is replaced.
        return Spawn(Format(R"({{"name": "Sign", "components": [{{"type": "TextLabel"}},
            {{"type": "BoxCollider", "IsTrigger": true, "Size": [9, 9, 9]}},
            {{"type": "DisappearingText", "Text": ".", "DisappearTime": 1, "Action": "{0}"}}]}})",
                            action));
    };
    const Ref<SceneObject> onEnter = sign("OnEnter");
    const Ref<SceneObject> onExit = sign("OnExit");
    // Spawns inside both volumes, so only the OnEnter sign starts its one-second fade; the other
    // waits until the car is moved 50 away.
    const Ref<CarController> car = SpawnSedan();
    RunSeconds(0.5);
    EXPECT_NEAR(onEnter->GetComponent<TextLabel>()->Color.a, 0.5, 0.05);
    RunSeconds(0.6);
    EXPECT_FALSE(onEnter);
    EXPECT_EQ(onExit->GetComponent<TextLabel>()->Color.a, 1);
    car->SetPosition({50, 0, 0});
    RunSeconds(1.2);
    EXPECT_FALSE(onExit);
}

TEST_F(DisplayTest, TheCounterShowsRealFramesASecondWhateverTheTimeScale) {
    const auto counter = SpawnWith<FPSCounter>();
    RunSeconds(1);
    EXPECT_EQ(TextOf("FPSCounter"), "60");
    Time::SetScale(0.5f);
    counter->UpdateTime = 0;
    // 30 real frames last 0.5 s of scaled time, so a counter on the scaled clock would still show
    // 60.
    RunSeconds(1, 1.0 / 30);
    EXPECT_EQ(TextOf("FPSCounter"), "30");
}

}  // namespace
}  // namespace vehicles
