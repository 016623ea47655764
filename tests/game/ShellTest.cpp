/*
 * Drives the parts around the game as a player would: touch look, graphics presets, ad breaks and
 * the Play Games buttons. The fixture feeds fingers into the input service frame by frame and taps
 * scene objects by path. Results are read from the render quality in use, the colors of menu
 * markers, the scene and the log. Several tests call Restart to separate what lives in the scene
 * from what is stored, or to begin again from a clean state.
 */
#include "game/GameTest.h"
#include "game/shell/AdsController.h"
#include "game/shell/CutOutMaskUi.h"
#include "game/shell/FixedTouchField.h"
#include "game/shell/GraphicSetting.h"
#include "game/shell/PlayGamesOpenUi.h"
#include "platform/input/InputFeed.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/PreferenceStore.h"

namespace game {
namespace {

class ShellTest : public GameTest {
protected:
    // Runs a frame after the event, so each phase is processed by itself; without it, the Began
    // and Ended of a tap would fall into the same frame.
    void Finger(int contact, TouchPhase phase, Vector2 position) {
        Service<InputFeed>().SetFinger(contact, phase, position);
        RunFrames();
    }
    void Tap(Vector2 position) {
        Finger(0, TouchPhase::Began, position);
        Finger(0, TouchPhase::Ended, position);
    }
    // Takes the x and y of the object's position as screen coordinates. The path has to resolve,
    // because the result of Find is dereferenced at once.
    void TapOn(const char* path) {
        RunFrames();
        const Vector3 position = Scene::Find(path)->Position();
        Tap({position.x, position.y});
    }
    Ref<GraphicSetting> SpawnMenu() {
        const auto menu = Spawn(R"({"template": "templates/screens/graphics-menu"})");
        RunFrames();
        return menu->GetComponent<GraphicSetting>();
    }
    // Puts bloom, render scale, shadow cascades and shadow resolution into one string: "0 0.5
    // 1x256" is no bloom, half scale, one cascade and a resolution of 256. Bloom comes from the
    // volume, the rest from the global quality in use, so the volume must have a Bloom.
    static std::string Picture(const PostProcessVolume& volume) {
        const RenderQuality& quality = RenderQuality::InUse();
        return Format("{0} {1} {2}x{3}", volume.Bloom->Intensity, quality.RenderScale, quality.ShadowCascades,
                      quality.ShadowResolution);
    }
    // Names the images in the selected color, each followed by a space, which is why the expected
    // strings end in one. Inactive images count too, so the markers can be read while their panel
    // is closed.
    static std::string LitMarkers(const SceneObject& menu) {
        std::string lit;
        for (const Ref<Image>& image : menu.GetComponentsInChildren<Image>(Search::IncludeInactive)) {
            if (image->Color == GraphicSetting::kSelected) lit += image->Owner().Name() + " ";
        }
        return lit;
    }
};

TEST_F(ShellTest, AnyFingerOnTheRightHalfLooksWhileTheFieldIsHeld) {
    Screen::SetSize(1920, 1080);
    const auto field = Spawn(R"({"components": [{"type": "Canvas"}], "children": [{"name": "Field", "components": [
        {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0.4, 1]}, {"type": "Image"},
        {"type": "FixedTouchField"}]}]})")
                           ->GetComponentInChildren<FixedTouchField>();
    InputValueVector2Touch look;
    // Without a field assigned, the value reads as zero instead of failing.
    EXPECT_EQ(look.Read(), Vector2());
    look.fixedTouchField = field;
    const auto drag = [&](Vector2 to) {
        Finger(1, TouchPhase::Moved, to);
        return look.Read();
    };
    Finger(1, TouchPhase::Began, {1400, 500});
    // The field covers the left 40 percent of the screen, up to x = 768, so a finger at 1400 does
    // not hold it.
    EXPECT_EQ(drag({1488, 505}), Vector2()) << "not held yet";
    Finger(0, TouchPhase::Began, {200, 500});
    // The delta runs from the previous position of the same finger, even though that move was not
    // reported: 1500 - 1488 = 12 and 500 - 505 = -5.
    EXPECT_EQ(drag({1500, 500}), Vector2(12, -5));
    InputValueVector2Zoom zoom;
    zoom.fixedTouchField = field;
    // The same field and fingers give no zoom while they turn the camera.
    EXPECT_EQ(zoom.Read(), Vector2());
    field->m_isFlip_Y = false;
    // The finger moves down by 5 again, but with the flip off the result is +5.
    EXPECT_EQ(drag({1512, 495}), Vector2(12, 5));
    // Half of 1920 is 960, and a finger exactly there is not yet on the right side.
    EXPECT_EQ(drag({960, 495}), Vector2()) << "the middle is not the right half";
    Finger(0, TouchPhase::Ended, {200, 500});
    // At x = 1000 the finger is on the right half again, so the zero comes from the released
    // field.
    EXPECT_EQ(drag({1000, 495}), Vector2());

    Finger(0, TouchPhase::Began, {200, 500});
    EXPECT_EQ(drag({1010, 495}), Vector2(10, 0));
    field->Owner().SetActive(false);
    EXPECT_EQ(look.Read(), Vector2()) << "a hidden field stops turning the camera";
}

TEST_F(ShellTest, ATouchEventMakesFingersPressTheMouse) {
    const auto pressesMouse = [&] {
        Finger(0, TouchPhase::Began, {200, 200});
        const Mouse* mouse = Service<InputSystem>().Current<Mouse>();
        // Read between Began and Ended, as the press is gone once the finger lifts. There may be
        // no current mouse at all, hence the null check.
        const bool isPressed = mouse && (*mouse)[MouseButton::Left].IsPressed();
        Finger(0, TouchPhase::Ended, {200, 200});
        return isPressed;
    };
    EXPECT_FALSE(pressesMouse());
    SpawnWith<TouchEvent>();
    EXPECT_TRUE(pressesMouse());
}

TEST_F(ShellTest, PresetsStartLowFollowTheMenuAndSurviveARestart) {
    auto menu = SpawnMenu();
    // With nothing chosen yet, the lowest presets apply and their markers are lit.
    EXPECT_EQ(Picture(*menu->postVolume), "0 0.5 1x256");
    EXPECT_EQ(LitMarkers(menu->Owner()), "Off Low Low ");
    TapOn("GraphicsMenu/Open");
    TapOn("Panel/Shadows/Medium");
    // Choosing a shadow preset takes effect at once and leaves bloom and render scale as they
    // were.
    EXPECT_EQ(Picture(*menu->postVolume), "0 0.5 2x512");
    TapOn("Panel/Bloom/On");
    TapOn("Panel/Render/Medium");
    TapOn("Panel/Shadows/High");

    Restart();
    // No menu exists at this point, so the stored presets have to reach the volume through
    // CheckGraphic alone.
    const auto check = Spawn(R"({"components": [{"type": "PostProcessVolume"},
        {"type": "CheckGraphic", "postVolume": "."}]})")
                           ->GetComponent<CheckGraphic>();
    RunFrames();
    EXPECT_EQ(Picture(*check->postVolume), "0.5 0.75 3x1024");
    EXPECT_EQ(LitMarkers(SpawnMenu()->Owner()), "On Medium High ");
}

TEST_F(ShellTest, AnUnknownPresetChangesNothing) {
    const auto menu = SpawnMenu();
    menu->SetRenderScaleHigh();
    // Overwrites the stored values behind the menu's back with numbers that match no preset. The
    // next setter applies the stored presets again, and the unknown ones must leave the scale at
    // 1, the shadows at 1x256 and the markers as they are.
    PreferenceStore::SetInt("RenderScale", 5);
    PreferenceStore::SetInt("ShadowQuality", -1);
    menu->SetBloomOn();
    EXPECT_EQ(Picture(*menu->postVolume), "0.5 1 1x256");
    EXPECT_EQ(LitMarkers(menu->Owner()), "On High Low ");
}

TEST_F(ShellTest, AVolumeWithoutBloomStillGetsTheOtherPresets) {
    // A missing Bloom must not keep the render scale and the shadows from being applied.
    Spawn(
        R"({"components": [{"type": "PostProcessVolume", "Bloom": null}, {"type": "GraphicSetting", "postVolume": "."},
        {"type": "TargetFramerate"}]})");
    RunFrames();
    EXPECT_EQ(RenderQuality::InUse().RenderScale, 0.5f);
    EXPECT_EQ(RenderQuality::InUse().ShadowResolution, 256);
    EXPECT_EQ(RenderQuality::InUse().VSyncCount, 0);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(ShellTest, AnAdThatIsNotReadyIsOnlyLoaded) {
    const auto ads = Spawn(R"({"components": [{"type": "AdsController", "AdsBreakUi": "./Break"}], "children": [
        {"name": "Break", "active": false}, {"name": "AdmobAds", "children": [{"components": [
            {"type": "InterstitialAdController"}, {"type": "RewardedAdController"}]}]}]})")
                         ->GetComponent<AdsController>();
    RunFrames();
    // Nothing is loaded yet, so these first calls start loading and show neither the break nor an
    // ad, even after the second has passed. The same calls then succeed because the ads have
    // arrived in the meantime.
    ads->ShowAdBreak();
    ads->ShowRewardAds();
    RunSeconds(1);
    EXPECT_FALSE(ads->AdsBreakUi->IsActiveSelf());
    EXPECT_EQ(Heard(), "");
    ads->ShowAdBreak();
    ads->ShowRewardAds();
    EXPECT_TRUE(ads->AdsBreakUi->IsActiveSelf());
    EXPECT_EQ(Heard(), "[RewardedAdController] Showing ad 1");
}

TEST_F(ShellTest, WithoutControllersAdOperationsDoNothing) {
    // Neither name leads to ad controllers, and all three operations have to cope with that
    // without logging anything.
    for (const char* holder : {"Nobody", "Holder"}) {
        const auto ads = Add<AdsController>(Format(R"("AdsObject": "{0}")", holder));
        RunFrames();
        ads->ShowAdBreak();
        ads->ShowInterAds();
        ads->ShowRewardAds();
    }
    EXPECT_TRUE(LogEntries.empty());
}

TEST_F(ShellTest, TheAdBreakLeadsToAnAdAndBackToTheGame) {
    const auto screen = Spawn(R"({"template": "templates/screens/ad-break"})");
    // Gives the interstitial time to load; a tap before that would open no break.
    RunSeconds(1);
    TapOn("Ads/Open");
    // The mask draws where the stencil does not match, which turns the masked shape into a hole.
    EXPECT_EQ(screen->GetComponentInChildren<CutOutMaskUi>()->RenderingMaterial().StencilComp,
              StencilComparison::NotEqual);
    TapOn("Break/Watch");
    EXPECT_TRUE(Scene::Find("Ads/Interstitial"));
    // The ad closes by itself within this time, and the break screen must be gone along with it.
    RunSeconds(3.1);
    EXPECT_FALSE(Scene::Find("Ads/Interstitial") || Scene::Find("Ads/Break"));
}

TEST_F(ShellTest, TheFirstPressOnAPlayGamesButtonOnlySignsIn) {
    // The first letters are left off so that the search matches with or without a capital.
    for (const auto& [press, screen] : {std::pair(&PlayGamesOpenUi::ShowLeader, "eaderboard"),
                                        std::pair(&PlayGamesOpenUi::ShowAchievements, "chievement")}) {
        // Signs the player out again, so the second button also starts with a press that has to
        // sign in.
        Restart();
        const auto buttons = SpawnWith<PlayGamesOpenUi>();
        (*buttons.*press)();
        RunFrames(3);
        EXPECT_TRUE(PlayGamesPlatform::Instance().IsAuthenticated());
        EXPECT_FALSE(TakeLog(screen));
        (*buttons.*press)();
        RunFrames(3);
        EXPECT_TRUE(TakeLog(screen));
    }
}

}  // namespace
}  // namespace game
