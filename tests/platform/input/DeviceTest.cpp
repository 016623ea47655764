/*
 * Feeds made-up hardware events and hand-written state events into the input system, runs frames
 * and checks what controls, touches and device notifications then report. Control values change at
 * the next update, so reading before RunFrames shows the former state, while connecting a gamepad
 * is announced at once. The replay tests drive the same path from JSON: entries are put in order
 * of time, released by PlayUntil, and refused on construction if they are malformed.
 */
#include "platform/input/InputFeed.h"
#include "platform/input/InputReplay.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

class DeviceTest : public support::EngineTest {
protected:
    static InputFeed& Feed() { return Service<InputFeed>(); }
    static const std::vector<Touch>& Touches() { return Service<TouchTracker>().ActiveTouches(); }

    /// The phases of all touches in each of the next frames.
    std::string Phases(int frames) {
        // A frame runs before each reading, so events fed beforehand show in the first section.
        // The bar is added even without touches: a finger lifted before two frames gives "Ended |
        // | ".
        std::string story;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            for (const Touch& touch : Touches()) story += EnumName(touch.Phase) + " ";
            story += "| ";
        }
        return story;
    }
};

TEST_F(DeviceTest, APressShorterThanAFrameLatchesBothEdgesForOneFrame) {
    Feed().SetKey(Key::N, true);
    Feed().SetKey(Key::N, false);
    const InputControl& key = (*Input().Current<Keyboard>())[Key::N];
    EXPECT_FALSE(key.WentDown()) << "events wait for the update";
    RunFrames();
    // Both edges must show although the key is up again by the time of the update, or a quick tap
    // between two frames would be lost.
    EXPECT_TRUE(Input().WentDown(Key::N));
    EXPECT_TRUE(key.WentUp());
    EXPECT_FALSE(key.IsPressed());
    RunFrames();
    EXPECT_FALSE(key.WentDown() || key.WentUp());
}

TEST_F(DeviceTest, QueuedEventsAreCopies) {
    InputDevice& pad = Input().AddDevice("gamepad");
    StateEvent event = pad.MakeStateEvent();
    pad.Control("LEFTSTICK").WriteInto(event, Vector2{0.5f, -1});
    Input().QueueEvent(event);
    // Clears only the local event. If the queue kept a reference instead of a copy, the reads
    // below would give 0.
    pad.Control("leftStick").ResetIn(event);
    RunFrames();
    // The paths ignore case, since LEFTSTICK was written and leftStick is read. With (0.5, -1)
    // written, "down" gives the negative half of y as 1 and "up" stops at 0.
    EXPECT_EQ(pad.Control("leftStick/x").ReadValue<float>(), 0.5f);
    EXPECT_EQ(pad.Control("leftStick/down").ReadValue<float>(), 1);
    EXPECT_EQ(pad.Control("leftStick/up").ReadValue<float>(), 0);
}

TEST_F(DeviceTest, DpadAxesShareOneFieldOfFourBits) {
    InputDevice& pad = Input().AddDevice("Gamepad");
    StateEvent event = pad.MakeStateEvent();
    // The results fit a fraction of 15 cut to a whole number: 0.55 gives 8, 0.3 gives 4, 0.1 gives
    // 1 and 0.15 gives 2. Each sets a single bit, which is one direction.
    const std::pair<float, Vector2> cases[] = {
        {0.55f, Vector2::Right}, {0.3f, Vector2::Left}, {0.1f, Vector2::Up}, {0.15f, Vector2::Down}, {0, {}}};
    for (const auto& [written, direction] : cases) {
        pad.Control("dpad/x").WriteInto(event, written);
        EXPECT_EQ(pad.Control("dpad").ValueIn(event).As<Vector2>(), direction) << written;
        EXPECT_EQ(pad.Control("dpad/y").ValueIn(event).As<float>(), direction.y) << written;
        // The write must stay within its four bits and leave the other buttons in the same state
        // alone.
        EXPECT_EQ(pad.Control("buttonNorth").ValueIn(event).As<float>(), 0) << written;
    }
}

TEST_F(DeviceTest, AMouseDeltaAddsUpAndResetsWhileAWrittenOneHolds) {
    InputDevice& written = Input().AddDevice("Mouse");
    StateEvent event = written.MakeStateEvent();
    written.Control("delta").WriteInto(event, Vector2{7, 0});
    Input().QueueEvent(event);
    const InputControl& delta = Feed().Hardware("Mouse").Control("delta");

    Feed().MoveMouse({10, 10}, {3, 1});
    Feed().MoveMouse({14, 10}, {4, 0});
    RunFrames();
    // Movements within one frame add up: (3, 1) + (4, 0) = (7, 1). The next frame starts again
    // from zero.
    EXPECT_EQ(delta.ReadValue<Vector2>(), (Vector2{7, 1}));
    Feed().MoveMouse({15, 10}, {1, 0});
    RunFrames();
    EXPECT_EQ(delta.ReadValue<Vector2>(), (Vector2{1, 0}));
    // A frame without movement clears the delta but keeps the position.
    RunFrames();
    EXPECT_TRUE(delta.IsDefault());
    EXPECT_EQ(Feed().PointingMouse()->Position(), (Vector2{15, 10}));
    // Three updates later the queued value still stands, because only the mouse moved by the feed
    // has its delta reset.
    EXPECT_EQ(written.Control("delta/x").ReadValue<float>(), 7);
}

TEST_F(DeviceTest, DevicesAnnounceTheirChanges) {
    std::string story;
    Input().DeviceChanged.Subscribe([&](InputDevice&, DeviceChange change) { story += EnumName(change) + " "; });
    Feed().ConnectGamepad(3);
    Feed().SetGamepadButton(3, GamepadButton::South, 1);
    // No frame has run since the press, so the update meets input for a pad that is already gone.
    // It must neither revive the pad nor add to the story.
    Feed().DisconnectGamepad(3);
    RunFrames();
    EXPECT_EQ(Input().Current<Gamepad>(), nullptr);
    Feed().ConnectGamepad(3);
    EXPECT_EQ(story, "Added Removed Disconnected Added Reconnected ");
}

TEST_F(DeviceTest, TheAccelerometerReadsOnlyWhileEnabled) {
    Feed().SetTilt({0.5f, 0, 0});
    RunFrames();
    Accelerometer& sensor = *Input().Current<Accelerometer>();
    EXPECT_EQ(sensor.Acceleration().x, 0);
    Input().EnableDevice(sensor);
    RunFrames();
    // The tilt was not fed again after enabling, so the feed has to keep the last value for a
    // sensor that is switched on later. Disabling drops the reading to 0 without a frame.
    EXPECT_EQ(sensor.Acceleration().x, 0.5f);
    Input().DisableDevice(sensor);
    EXPECT_EQ(sensor.Acceleration().x, 0);
}

TEST_F(DeviceTest, EveryPressAndLiftOfAFingerShowsOnce) {
    Feed().SetFinger(0, TouchPhase::Began, {10, 10});
    EXPECT_EQ(Phases(3), "Began | Stationary | Stationary | ");
    Feed().SetFinger(0, TouchPhase::Moved, {15, 10});
    // Two moves in one frame become one "Moved" with the whole way from (10, 10) to (22, 5), which
    // is (12, -5).
    Feed().SetFinger(0, TouchPhase::Moved, {22, 5});
    EXPECT_EQ(Phases(1), "Moved | ");
    EXPECT_EQ(Touches()[0].Delta, (Vector2{12, -5}));
    EXPECT_EQ(Touches()[0].StartScreenPosition, (Vector2{10, 10}));

    Feed().SetFinger(0, TouchPhase::Ended, {22, 5});
    for (int tap = 0; tap < 2; ++tap) {
        Feed().SetFinger(0, TouchPhase::Began, {50, 50});
        Feed().SetFinger(0, TouchPhase::Ended, {50, 50});
    }
    // All five events are fed before a single frame. Each touch needs one frame for its press and
    // a later one for its lift, so the taps are spread out, and a new touch may begin in the frame
    // in which the former ends.
    EXPECT_EQ(Phases(4), "Ended Began | Ended Began | Ended | | ");
}

TEST_F(DeviceTest, OnAPhoneTheMouseIsAFingerWhichMayInTurnWorkTheMouse) {
    Options.IsMobile = true;
    Restart();
    EXPECT_NE(Input().Current<Touchscreen>(), nullptr);
    Feed().SetTouchesActAsMouse(true);
    Feed().MoveMouse({30, 40}, {1, 1});
    // Moving without a pressed button is no touch.
    EXPECT_EQ(Phases(1), "| ");
    Feed().SetMouseButton(MouseButton::Left, true);
    EXPECT_EQ(Phases(1), "Began | ");
    EXPECT_EQ(Touches()[0].ScreenPosition, (Vector2{30, 40}));
    EXPECT_TRUE((*Input().Current<Mouse>())[MouseButton::Left].IsPressed());
    EXPECT_EQ(Feed().PointingMouse(), nullptr) << "or the UI would see each press twice";
    // The button is still held here, so the simulated finger is canceled rather than left behind.
    Feed().SetTouchSimulation(false);
    EXPECT_EQ(Phases(1), "Canceled | ");
}

TEST_F(DeviceTest, LosingTheFocusReleasesEverything) {
    Feed().SetKey(Key::W, true);
    Feed().SetGamepadStick(0, GamepadStick::Left, {1, 0});
    Feed().SetFinger(4, TouchPhase::Began, {1, 1});
    RunFrames();
    EXPECT_EQ(Input().Current<Gamepad>()->Control("leftStick/x").ReadValue<float>(), 1);
    Application::SetFocus(false);
    // No release was fed: the loss of focus itself cancels the finger, once, and returns the keys
    // and sticks to rest.
    EXPECT_EQ(Phases(2), "Canceled | | ");
    EXPECT_FALSE((*Input().Current<Keyboard>())[Key::W].IsPressed());
    EXPECT_TRUE(Input().Current<Gamepad>()->Control("leftStick").IsDefault());
}

TEST_F(DeviceTest, AReplayFeedsItsEntriesInTheOrderOfTheirTimes) {
    InputReplay replay(Json::Parse(R"([{"at": 2, "finger": 0, "phase": "ended"},
                                       {"at": 1, "finger": 0, "phase": "began", "position": [90, 200]},
                                       {"at": 1, "control": "<Gamepad>/leftStick", "value": [0, 0.1]}])"),
                       "run.json");
    // The bound is inclusive: 0.99 releases nothing, 1 releases both entries at time 1, and 5
    // catches up with the one at 2, which stands first in the list.
    replay.PlayUntil(0.99);
    EXPECT_EQ(Phases(1), "| ");
    replay.PlayUntil(1);
    EXPECT_EQ(Phases(1), "Began | ");
    EXPECT_EQ(Input().Current<Gamepad>()->Control("leftStick/y").ReadValue<float>(), 0.1f);
    replay.PlayUntil(5);
    EXPECT_EQ(Phases(1), "Ended | ");
    // The "ended" entry names no position, so the finger keeps its last one.
    EXPECT_EQ(Touches()[0].ScreenPosition, (Vector2{90, 200}));
}

TEST_F(DeviceTest, ABadReplayIsRefusedWithItsPlace) {
    // Each pair holds a replay and a piece of the message expected for it, which names the entry
    // by its index or suggests the nearest known name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": 1})", "run.json: expected a list"},
        {R"([{"control": "<Keyboard>/w", "value": 1}])", R"([0]: "at" is missing)"},
        {R"([{"at": -1, "control": "<Keyboard>/w", "value": 1}])", R"([0]: "at" must be)"},
        {R"([{"at": 0, "control": "w", "value": 1}])", "[0].control: \"w\" is not a control path"},
        {R"([{"at": 0, "control": "<Keybord>/w", "value": 1}])", R"(did you mean "Keyboard")"},
        {R"([{"at": 0, "control": "<Keyboard>/spaec", "value": 1}])", R"(did you mean "space")"},
        {R"([{"at": 0, "control": "<Mouse>/delta", "value": 1}])", "[0].value: expected"},
        {R"([{"at": 0, "control": "<Keyboard>/w", "value": "Infinity"}])", "must be finite"},
        {R"([{"at": 0, "finger": 0, "phase": "down", "position": [1, 1]}])", "[0].phase: expected"},
        {R"([{"at": 0, "finger": 0, "phase": "began"}])", R"("position" is missing)"},
    };
    for (const auto& [text, message] : cases) {
        // Construction alone must refuse the replay, before anything is played.
        const std::string refusal = support::RefusalOf([&] { InputReplay(Json::Parse(text), "run.json"); });
        EXPECT_NE(refusal.find(message), std::string::npos) << text << " gave: " << refusal;
    }
}

}  // namespace
}  // namespace platform
