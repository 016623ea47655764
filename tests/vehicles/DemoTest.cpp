/*
 * Plays the demo through its input: a walker gets into and out of a sedan, menus open and switch
 * settings, and movers run on their rails. Keys, fingers and clicks drive the scene objects, and
 * the checks read the scene afterwards. Settings are also checked across restarts.
 */
#include "platform/core/Files.h"
#include "platform/input/Cursor.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQuality.h"
#include "platform/scene/Application.h"
#include "platform/scene/PreferenceStore.h"
#include "vehicles/ScreenTest.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/demo/SimpleCharacterController.h"
#include "vehicles/player/PlayerController.h"

namespace vehicles {
namespace {

class DemoTest : public ScreenTest {
protected:
    /// A sedan at the origin, and the walker that far from its right flank, facing it.
    void StandByACar(float gap) {
        Car = SpawnSedan();
        // The gap is counted from the car's side, half its width from the origin. The turn of -90
        // degrees makes the walker look along -x, at the car.
        Walker =
            Spawn(Format(R"({{"template": "templates/walker", "position": [{0}, 0.85, 0], "rotation": [0, -90, 0]}})",
                         Car->Bounds().Extents.x + gap));
        RunFrames(2);
    }
    // The one camera is handed from walker to car and back, so its parent tells who has it.
    static Ref<SceneObject> CameraMount() { return Camera::Main()->Owner().Parent(); }

    Ref<CarController> Car;
    Ref<SceneObject> Walker;
};

TEST_F(DemoTest, TheWalkerGoesUpToACarDrivesItAndGetsOutByTheDriversDoor) {
    StandByACar(3);
    // At 3 m the car is out of reach, so the key does nothing.
    Tap(Key::F);
    EXPECT_FALSE(Car->IsPlayerVehicle());

    Hold(Key::W);
    RunSeconds(0.3);
    Release(Key::W);
    // In 0.3 s the walker covers 1.5 m of the 3 m.
    EXPECT_NEAR(Walker->Position().x - Car->Bounds().Extents.x, 1.5, 0.1);
    Tap(Key::F);
    ASSERT_TRUE(Car->IsPlayerVehicle());
    EXPECT_FALSE(Walker->IsActiveSelf());
    EXPECT_EQ(CameraMount(), Scene::FindFirst<CameraController>()->CameraParentTransform);
    // Inactive cameras are counted too, which shows that the camera was moved and not copied.
    EXPECT_EQ(Scene::FindAll<Camera>(Search::IncludeInactive).size(), 1);

    Hold(Key::W);
    RunSeconds(2);
    Release(Key::W);
    EXPECT_GT(Car->position().z, 3);
    Tap(Key::F);
    EXPECT_FALSE(Car->IsPlayerVehicle());
    EXPECT_EQ(CameraMount(), Walker->Find("Eyes"));
    // The door is on the left, so the walker stands 0.35 m beyond that flank, measured from where
    // the car is now, and faces the way the car does.
    EXPECT_TRUE(Near(Walker->Position() - Car->position(), {-0.35f - Car->Bounds().Extents.x, 0.85f, 0}, 0.4f));
    EXPECT_TRUE(Near(Walker->Forward(), Vector3::Forward, 0.05f));
}

TEST_F(DemoTest, OnAPhoneSticksWalkAndLookAndAButtonGetsIn) {
    RestartAsPhone();
    StandByACar(3);
    Finger(0, TouchPhase::Began, "Controls/Move");
    Finger(0, TouchPhase::Moved, "Controls/Move", {0, 150});
    RunSeconds(0.4);
    Finger(0, TouchPhase::Ended, "Controls/Move");
    Click("Controls/Enter");
    ASSERT_TRUE(Car->IsPlayerVehicle());
    RunFrames(2);
    Click("Exit");

    Finger(0, TouchPhase::Began, "Controls/View");
    Finger(0, TouchPhase::Moved, "Controls/View", {62, 62});
    RunFrames(120);
    // Both axes are pushed equally far. The turn reaches 60 degrees, but the look upwards stops at
    // its limit of 45, which reads as 315.
    EXPECT_NEAR(Walker->EulerAngles().y, 60, 1);
    EXPECT_NEAR(Camera::Main()->Owner().LocalEulerAngles().x, 360 - 45, 0.01);
}

TEST_F(DemoTest, TheWalkerComesBackFromACarThatWasDestroyedAndNeedsNoCameraRig) {
    StandByACar(1);
    SpawnWith<PlayerController>();
    Tap(Key::F);
    ASSERT_TRUE(Car->IsPlayerVehicle());
    const Vector3 place = Walker->Position();
    // The walker is hidden and its car is gone. Leaving must still work, and with no door to step
    // out of, the walker appears where it got in.
    Destroy(Car->Owner());
    RunFrames();
    PlayerController::Instance()->ExitFromCar();
    EXPECT_TRUE(Walker->IsActiveSelf());
    EXPECT_EQ(Walker->Position(), place);
    EXPECT_EQ(CameraMount(), Walker->Find("Eyes"));
}

TEST_F(DemoTest, AWalkerWithoutInputSaysSoOnce) {
    Spawn(R"({"template": "templates/walker", "components": [{"type": "SimpleCharacterController", "Input": null}]})");
    RunFrames();
    EXPECT_TRUE(TakeLog("Input for CharacterController is null"));
    RunFrames(3);
    // Switching the walker off must work without an input as well.
    At("Walker").SetActive(false);
}

TEST_F(DemoTest, TheMenuOpensAScene) {
    Scene::Load("menu");
    RunFrames();
    Click("Main/on-foot");
    EXPECT_EQ(Scene::Name(), "on-foot");
    // The scene starts with the menu hidden and the cursor locked; each Escape turns both over.
    for (const bool isShown : {false, true, false}) {
        EXPECT_EQ(IsShown("Menu/Main"), isShown);
        EXPECT_EQ(Service<Cursor>().LockMode, isShown ? CursorLockMode::None : CursorLockMode::Locked);
        Tap(Key::Escape);
    }
}

TEST_F(DemoTest, WithASingleSceneEscapeOpensNoMenu) {
    const support::TemporaryFolder content;
    WriteFileAtomically(content.Path() + "/scenes/only.json", R"({"objects": [{"name": "Menu",
        "components": [{"type": "Menu", "CanHideMainMenu": true, "MainParent": "./Main"}], "children": [{"name": "Main"}]}]})");
    // The folder has to be set before the restart, which makes the program see a single scene.
    Options.ContentFolder = content.Path();
    Restart();
    Scene::Load("only");
    Tap(Key::Escape);
    EXPECT_FALSE(IsShown("Main"));
}

TEST_F(DemoTest, TheSwitchesCycleQualityAndFrameRate) {
    // No such level exists, so the highest one is used. A click from there wraps around to the
    // lowest.
    PreferenceStore::SetInt("Quality", 7);
    const auto openMenu = [&] {
        RestartAsPhone();
        Spawn(R"({"template": "templates/ui/menu"})");
        RunFrames();
    };
    openMenu();
    EXPECT_FALSE(IsShown("Help"));
    EXPECT_EQ(TextOf("Quality"), "Quality: High");
    Click("Quality");
    // The menu is built anew after a restart, so the text now comes from the stored choice.
    openMenu();
    EXPECT_EQ(TextOf("Quality"), "Quality: Low");
    EXPECT_EQ(RenderQuality::InUse().Level(), 0);

    for (const int rate : {30, 60, 30}) {
        EXPECT_EQ(Application::TargetFrameRate(), rate);
        EXPECT_EQ(TextOf("FrameRate"), Format("Max FPS: {0}", rate));
        Click("FrameRate");
    }
}

TEST_F(DemoTest, MoversShuttleInTheirParentsFrameAndTurnAboutTheirOwnAxes) {
    for (const bool travels : {false, true}) {
        // The rail is turned by 90 degrees, so 10 m along its z axis lead to x = 10 in the world.
        const auto body = Spawn(Format(R"({{"name": "Rail", "position": [0, 5, 0], "rotation": [0, 90, 0], "children": [
            {{"name": "Mover", "rotation": [90, 0, 0], "components": [{{"type": "Rigidbody", "IsKinematic": true}},
                {{"type": "RotateRB", "RotateVelocity": [0, 90, 0]}},
                {{"type": "MoveRB", "EndPosition": [0, 0, 10], "UseRBMovePosition": {0}}}]}}]}})",
                                       travels ? "true" : "false"))
                              ->GetComponentInChildren<Rigidbody>();
        RunSteps(50);
        EXPECT_TRUE(Near(body->Position(), {10, 5, 0}, 0.01f));
        EXPECT_LT(Angle(body->Rotation(), Quaternion::Euler(90, 90, 0) * Quaternion::Euler(0, 90, 0)), 0.1f);
        RunSteps(20);
        // The way out took 50 steps, 0.2 m each. After 20 steps back the mover is at 10 - 4 = 6,
        // and the tolerance allows for one step more or less.
        EXPECT_TRUE(Near(body->Position(), {6, 5, 0}, 0.21f));
    }
}

}  // namespace
}  // namespace vehicles
