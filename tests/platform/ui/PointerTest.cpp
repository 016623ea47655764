/*
 * Feeds fingers, mouse buttons and focus changes into the input service and checks which pointer
 * events reach which objects, and in what order. Witness components append their events to one
 * shared story, which the Touch helper empties after every step, so that an expectation covers a
 * single frame's events. Input takes effect when a frame runs, so the feed has to be set before
 * the frames are advanced. Clicks on the plain button are observed through what it is bound to
 * instead.
 */
#include "platform/input/InputFeed.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

// Held as a service so that all witnesses write into the same text and the order across objects is
// kept.
struct Story {
    std::string Text;
};

// Overrides the button's pointer handlers with ones that only take notes, and adds the drag
// events.
class Witness final : public Button, public IDragHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { Tell("enter"); }
    void OnPointerExit(const PointerEvent&) override { Tell("exit"); }
    void OnPointerDown(const PointerEvent&) override { Tell("down"); }
    void OnPointerUp(const PointerEvent&) override { Tell("up"); }
    void OnPointerClick(const PointerEvent&) override { Tell("click"); }
    void OnBeginDrag(const PointerEvent&) override { Tell("begin"); }
    // The horizontal delta is part of the note, so a test sees how far the pointer travelled in
    // that step.
    void OnDrag(const PointerEvent& event) override { Tell(Format("drag{0}", event.Delta.x)); }
    void OnEndDrag(const PointerEvent&) override { Tell("end"); }

private:
    // Every note ends in a space, as in "A.enter A.down ", and the expected texts must do the
    // same.
    void Tell(const std::string& event) const { Service<Story>().Text += Owner().Name() + "." + event + " "; }
};

/// "A" is the left half of the screen, seen through a child; "B" the bottom right quarter; "Go" a button above that.
class PointerTest : public support::EngineTest {
protected:
    PointerTest() {
        // The type has to be known before the JSON below can name it.
        Register<Witness>();
        Spawn(R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
            {"name": "A", "components": [{"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [0.5, 1]}, {"type": "Witness"}],
             "children": [{"components": [{"type": "Image"}]}]},
            {"name": "B", "components": [{"type": "RectTransform", "AnchorMin": [0.5, 0], "AnchorMax": [1, 0.5]},
                                         {"type": "Image"}, {"type": "Witness"}]},
            {"name": "Go", "components": [{"type": "RectTransform", "Anchor": "TopRight", "Size": [200, 200]}, {"type": "Image"},
                {"type": "Button", "OnClick": [{"object": "UI/B", "call": "SceneObject.SetActive", "argument": false}]}]}]})");
    }

    static InputFeed& Feed() { return Service<InputFeed>(); }

    // Advances one frame and takes the story away with it, so nothing carries over into the next
    // call.
    std::string Touch(int finger, TouchPhase phase, Vector2 position) {
        Feed().SetFinger(finger, phase, position);
        RunFrames();
        return std::exchange(Service<Story>().Text, "");
    }

    void ClickGo() {
        // The point lies within the part of Go that is on the screen. Press and release are both
        // fed before any frame runs, so the click must survive inside a single frame.
        Feed().MoveMouse({1250, 700}, {});
        Feed().SetMouseButton(MouseButton::Left, true);
        Feed().SetMouseButton(MouseButton::Left, false);
        RunFrames(2);
    }
};

TEST_F(PointerTest, AFingerEntersBeforeItGoesDownAndExitsAfterItComesUp) {
    EXPECT_EQ(Touch(0, TouchPhase::Began, {100, 100}), "A.enter A.down ");
    // Five pixels are too few to begin a drag, and the finger is still over A, so nothing is told.
    EXPECT_EQ(Touch(0, TouchPhase::Moved, {105, 100}), "");
    EXPECT_EQ(Touch(0, TouchPhase::Ended, {105, 100}), "A.up A.click A.exit ");
    Touch(0, TouchPhase::Began, {100, 100});
    // A cancelled touch releases and exits like an ended one but does not click.
    EXPECT_EQ(Touch(0, TouchPhase::Canceled, {100, 100}), "A.up A.exit ");
}

TEST_F(PointerTest, FingersSlideAndLiftIndependently) {
    Touch(0, TouchPhase::Began, {600, 100});
    EXPECT_EQ(Touch(1, TouchPhase::Began, {900, 100}), "B.enter B.down ");
    // The press stays with A while the hovering moves on to B, so A receives the drag. The first
    // delta holds the whole way from 600 to 700. B is entered again although the other finger is
    // already on it, because each finger hovers on its own.
    EXPECT_EQ(Touch(0, TouchPhase::Moved, {700, 100}), "A.exit B.enter A.begin A.drag100 ");
    EXPECT_EQ(Touch(1, TouchPhase::Ended, {900, 100}), "B.up B.click B.exit ");
    EXPECT_EQ(Touch(0, TouchPhase::Moved, {702, 100}), "A.drag2 ");
    // Released over B after a press on A, so there is no click; A ends its drag and B loses the
    // hover.
    EXPECT_EQ(Touch(0, TouchPhase::Ended, {702, 100}), "A.up A.end B.exit ");
}

TEST_F(PointerTest, TheTopmostGraphicTakesThePressAndMayVanishUnderIt) {
    const auto cover = Spawn(
        R"({"name": "Cover", "components": [{"type": "Canvas", "SortingOrder": 1}, {"type": "Image"}, {"type": "Witness"}]})");
    EXPECT_EQ(Touch(0, TouchPhase::Began, {100, 100}), "Cover.enter Cover.down ");
    Destroy(cover);
    // The finger has not moved, yet the hover passes to what lay beneath the cover.
    EXPECT_EQ(Touch(0, TouchPhase::Moved, {100, 100}), "Cover.exit A.enter ");
    // A was entered but never pressed, so even 100 pixels start no drag, and lifting the finger
    // brings neither an up nor a click.
    EXPECT_EQ(Touch(0, TouchPhase::Moved, {200, 100}), "");
    EXPECT_EQ(Touch(0, TouchPhase::Ended, {200, 100}), "A.exit ");
}

TEST_F(PointerTest, AClickWithinOneFrameRunsTheBoundOperationsUnlessAGroupForbidsIt) {
    const auto group = Scene::FindFirst<CanvasGroup>();
    group->Interactable = false;
    ClickGo();
    // B is still found, so the bound call that would deactivate it did not run. After the group
    // allows it, the search no longer finds B.
    EXPECT_TRUE(Scene::Find("B"));
    group->Interactable = true;
    ClickGo();
    EXPECT_FALSE(Scene::Find("B"));
}

TEST_F(PointerTest, AButtonIsClickedOnceHoweverMouseAndFingerStandInForEachOther) {
    int clicks = 0;
    Scene::Find("Go")->GetComponent<Button>()->OnClick.Subscribe([&] { ++clicks; });
    // One finger now also shows as a mouse, which offers the button the same press by two ways.
    Feed().SetTouchesActAsMouse(true);
    Touch(0, TouchPhase::Began, {1250, 700});
    Touch(0, TouchPhase::Ended, {1250, 700});
    EXPECT_EQ(clicks, 1);
    // The mouse now stands in for a finger as well, while the first setting stays on; the count
    // may still rise by one only.
    Feed().SetTouchSimulation(true);
    ClickGo();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, LosingTheFocusReleasesWithoutAClick) {
    Feed().MoveMouse({100, 100}, {});
    Feed().SetMouseButton(MouseButton::Left, true);
    RunFrames();
    Application::SetFocus(false);
    RunFrames();
    // The story was not emptied in between, so it covers both frames. The release comes without a
    // click, and no exit is told.
    EXPECT_EQ(Service<Story>().Text, "A.enter A.down A.up ");
}

}  // namespace
}  // namespace platform
