/*
 * Checks that parts of the level's screen do not cover one another, once with keys and once as on
 * a phone. The player is put at the car's door and then into the car. In both states the compass
 * is compared with the buttons, and at the door the enter button is also compared with the
 * player's figure.
 */
#include <gtest/gtest.h>

#include "game/driving/QorCharacterForDrivex.h"
#include "platform/actors/body/Figure.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "touch/TouchControl.h"

namespace game {
namespace {

/// What the level puts on the screen, with keys and on a phone, on foot at the car's door and then driving it.
class LevelLayoutTest : public support::EngineTest, public testing::WithParamInterface<bool> {
protected:
    // The parameter says whether this is a phone and must be set before Restart and the loading of
    // the level.
    LevelLayoutTest() {
        Options.IsMobile = GetParam();
        Restart();
        Scene::Load("level");
        Player = Scene::Find("Player");
        RunSeconds(0.5);
    }

    /// In pixels from the bottom left corner, as the overlay canvases measure the world.
    static Rect OnScreen(const SceneObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right: (10, 20) and (110, 60) give a
        // place of 10, 20 with a size of 100 by 40.
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    static std::vector<Ref<SceneObject>> Buttons() {
        std::vector<Ref<SceneObject>> buttons;
        for (const char* root : {"Player", "Display", "Menu"}) {
            for (const Ref<Button>& button : Scene::Find(root)->GetComponentsInChildren<Button>()) {
                buttons.emplace_back(&button->Owner());
            }
            // Touch controls are gathered as well, since they take fingers without having to be a
            // Button. An object with both is listed twice, which only repeats its check.
            for (const Ref<touch::TouchControl>& control :
                 Scene::Find(root)->GetComponentsInChildren<touch::TouchControl>()) {
                buttons.emplace_back(&control->Owner());
            }
        }
        return buttons;
    }

    void ExpectThePointerKeepsOffTheButtons() const {
        // The whole compass counts, so the result does not depend on where its pointer happens to
        // be.
        const Rect band = OnScreen(*Scene::Find("Display/Compass"));
        const std::vector<Ref<SceneObject>> buttons = Buttons();
        // With an empty list the loop below would pass without having compared anything.
        EXPECT_GE(buttons.size(), 2u);
        for (const Ref<SceneObject>& button : buttons) {
            EXPECT_FALSE(band.Overlaps(OnScreen(*button))) << button->Path();
        }
    }

    Ref<SceneObject> Player;
};

TEST_P(LevelLayoutTest, TheBeaconsPointerKeepsOffTheButtonsAndTheDoorButtonOffThePlayer) {
    const Ref<SceneObject> car = Scene::Find("Car");
    Player->SetPosition(car->TransformPoint({-2, 0.9f, 0}));
    RunSeconds(0.5);
    const Ref<SceneObject> door = Player->Find("OnFoot/Enter");
    ASSERT_TRUE(door->IsActiveInHierarchy());
    ExpectThePointerKeepsOffTheButtons();

    // Points on the body stand for its outline: the camera's screen point and the button's
    // rectangle are both in pixels from the bottom left.
    const Ref<Figure> figure = Player->Find("Figure")->GetComponent<Figure>();
    for (const Bone bone :
         {Bone::Head, Bone::Hips, Bone::LeftLowerLeg, Bone::RightLowerLeg, Bone::LeftFoot, Bone::RightFoot}) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(figure->Find(bone)->Position());
        EXPECT_FALSE(OnScreen(*door).Contains(point.XY())) << "bone " << int(bone);
    }

    // Enters by a direct call, so that the same steps serve keys and phone.
    Player->GetComponent<QorCharacterForDrivex>()->TryEnterCar();
    RunSeconds(1);
    ASSERT_TRUE(Player->Find("InCar")->IsActiveInHierarchy());
    // Driving has its own controls on the screen, so the first check does not cover this state.
    ExpectThePointerKeepsOffTheButtons();
}

INSTANTIATE_TEST_SUITE_P(Devices, LevelLayoutTest, testing::Bool(),
                         [](const auto& isMobile) { return isMobile.param ? "phone" : "keys"; });

}  // namespace
}  // namespace game
