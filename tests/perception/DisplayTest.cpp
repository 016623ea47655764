/*
 * Checks the awareness markers and the light, noise and smell meters on the patrol display. The
 * fixture sets up a main camera, and Show spawns the display template with optional changes and
 * runs a frame so that its parts are filled. Tests then move perceivers or change light, din,
 * noise and scent, let time pass, and read positions, fill amounts and active flags from the
 * display. The state has to be set before the frame that is meant to show it.
 */
#include "perception/PerceptionTest.h"
#include "perception/ui/Icons.h"
#include "perception/ui/IndicatorAwarenessUI.h"
#include "perception/world/Din.h"
#include "perception/world/Luminance.h"

namespace perception {
namespace {

struct DisplayTest : PerceptionTest {
    DisplayTest() {
        // At z = -5 the camera has the origin in the middle of its view, which the marker test
        // expects at 640, 360.
        Spawn(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 0, -5], "components": [{"type": "Camera"}]})");
    }

    /// `overrides` is a child of the display, with the changes to it.
    void Show(std::string_view overrides = "") {
        Display = Spawn(Format(R"({{"template": "templates/patrol/display", "children": [{0}]}})", overrides));
        RunFrames();
    }
    Ref<SceneObject> Marker(int index) const { return Display->Find("Markers")->Child(index); }
    float Fill(std::string_view path) const { return Display->Find(path)->GetComponent<Image>()->FillAmount(); }

    Ref<SceneObject> Display;
};

TEST_F(DisplayTest, MarkersFollowTheNearbyPerceiversThatPassTheFilter) {
    // Stands behind the guard in the same line of sight, so both markers belong on screen.
    Perceiver("Ahead", {0, 0, 5}, "")->SetAwareness(Player, 1);
    PostGuard();
    Guard->SetAwareness(Player, 0.25f);
    Perceiver("Distant", {0, 0, 40}, "");
    Perceiver("Filtered", {}, "")->Untrack(Player);
    Player->AddComponent<Perception>()->Track(Player);
    Show();

    // Five perceivers exist, but one is too far away, one does not track the player and one is the
    // player's own, which leaves two.
    ASSERT_EQ(Display->Find("Markers")->ChildCount(), 2);
    EXPECT_TRUE(support::Near(Marker(0)->Position(), {640, 360, 0}, 0.01f));
    // The path finds the first marker. It is the guard's, although Ahead was created earlier.
    EXPECT_EQ(Fill("Markers/Marker/Level"), 0.25f);
    EXPECT_TRUE(Marker(0)->Find("Suspicious")->IsActiveSelf() && !Marker(0)->Find("Pointer/Tip")->IsActiveSelf());
    EXPECT_EQ(Marker(1)->Find("Level")->GetComponent<Image>()->Color, Color::Red);

    Guard->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Display->Find("Markers")->ChildCount(), 1);
    // The remaining marker moves to the front and must show the stage of Ahead, not what the guard
    // left behind.
    EXPECT_TRUE(Marker(0)->Find("Aware")->IsActiveSelf());
}

TEST_F(DisplayTest, AnOffScreenMarkerStaysAtTheEdgeAndPointsOutward) {
    PostGuard();
    Show();
    // The second is behind the camera.
    for (const auto& [position, x] : {std::pair(Vector3{-15, 0, 0}, 32.f), {Vector3{15, 0, -8}, 1248.f}}) {
        Guard->Owner().SetPosition(position);
        RunFrames(2);
        // The marker stops 32 pixels from the edge: 32 on the left and 1280 - 32 = 1248 on the
        // right. A point behind the camera would come out mirrored by a plain projection, yet its
        // marker must stay on the side where the guard is.
        EXPECT_TRUE(support::Near(Marker(0)->Position(), {x, 360, 0}, 0.01f));
        EXPECT_TRUE(Marker(0)->Find("Pointer/Tip")->IsActiveInHierarchy());
        EXPECT_TRUE(support::Near(Marker(0)->Find("Pointer")->Up(), {Sign(position.x), 0, 0}));
    }

    Show(R"({"name": "Markers", "components": [{"type": "IndicatorAwarenessUI", "m_KeepInBounds": false}]})");
    // The repeated values check that a marker keeps its state over several frames and does not
    // switch back after a change.
    for (const bool isOnScreen : {false, false, true, true, false, false, false}) {
        Guard->Owner().SetPosition({isOnScreen ? 0.f : -14.f, 0, 0});
        RunFrames();
        EXPECT_EQ(Marker(0)->IsActiveSelf(), isOnScreen);
    }
    Show(R"({"name": "Markers", "components": [{"type": "IndicatorAwarenessUI", "m_Prefab": null}]})");
    // Without a prefab there is no marker to create, and the display still has to run.
    EXPECT_FALSE(Marker(0));
}

TEST_F(DisplayTest, TheNotZeroPartDoesNotFlicker) {
    const auto item = Spawn(R"({"components": [{"type": "IndicatorAwarenessItemUI", "m_ActiveIfNotZero": "./Part"}],
                                "children": [{"name": "Part", "active": false}]})");
    for (const auto& [awareness, isShown] :
         {std::pair(0.005f, false), {0.02f, true}, {0.005f, true}, {0.0005f, false}}) {
        // Showing and hiding use different limits: 0.005 keeps a hidden part hidden and a visible
        // one visible. This keeps a level that hovers near zero from switching the part on and
        // off.
        item->GetComponent<IndicatorAwarenessItemUI>()->Refresh(awareness, {}, true, 0);
        EXPECT_EQ(item->Find("Part")->IsActiveSelf(), isShown) << awareness;
    }
    EXPECT_EQ(IconEye(Color::White).Bytes().size(), 16'384u);
}

TEST_F(DisplayTest, AMeterReadsAtItsIntervalAndMovesInEveryFrame) {
    LuminanceManager::Instance()->AmbientIntensity = 0.25f;
    Show(R"({"name": "Light", "components": [{"type": "LuminanceUI", "m_Update": "Interval", "m_SmoothTime": 1}]})");
    LuminanceManager::Instance()->AmbientIntensity = 2;
    RunSeconds(0.9);
    // The new light came just after a reading, so the text still shows the old 0.25 as 25 percent.
    EXPECT_EQ(Display->Find("Light/Percent")->GetComponent<TextLabel>()->Text, "25");
    RunSeconds(0.6);
    // The next reading has happened by now, and the bar is on its way from 0.25 to the new value,
    // which it approaches smoothly in the frames between readings.
    EXPECT_NEAR(Fill("Light/Bar"), 0.75, 0.03);
}

TEST_F(DisplayTest, TheNoiseMeterMarksANoiseThatReachesTheDinAndTheSmellMeterRises) {
    Player->AddComponent<Perception>();
    HearManager::Instance()->SetGlobalDin(0.75f);
    Do("InstructionPerceptionEmitScent");
    Show();
    RunSeconds(1);
    EXPECT_EQ(Fill("Noise/Din"), 0.75f);
    // The bar is smoothed as well, so it needs the second before it comes near the strength of the
    // scent.
    EXPECT_NEAR(Fill("Scent/Bar"), 0.8, 0.02);

    // The din is 0.75, so 0.6 is drowned out and 0.8 is heard. The bar shows the intensity in both
    // cases; the din decides only about the audible mark.
    for (const auto& [intensity, isAudible] : {std::pair(0.6f, false), {0.8f, true}}) {
        Do("InstructionPerceptionEmitNoise", Format(R"("m_Intensity": {0})", intensity));
        RunFrames();
        EXPECT_NEAR(Fill("Noise/Bar"), intensity, 0.01);
        EXPECT_EQ(Display->Find("Noise/Audible")->IsActiveSelf(), isAudible);
    }
}

}  // namespace
}  // namespace perception
