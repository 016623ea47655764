/*
 * Drives a real window on a virtual X display, with xdotool as the player's hands, and checks that
 * keys, clicks, focus, gamepads and touches arrive as input actions. Events take time to arrive,
 * so most tests do something and then call Eventually, which pumps events and runs frames until
 * the expected state shows. Gamepad and touch come from SDL itself, since xdotool offers neither.
 */
#include "platform/host/Window.h"

#include <SDL.h>

#include "platform/host/FramePacer.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Button.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace platform {
namespace {

/// Draws on a display of its own, through X, whatever else the machine offers.
class XDisplay : public support::VirtualDisplay {
public:
    // The override priority wins even over an environment variable that names another driver.
    XDisplay() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE); }
};

class WindowTest : public support::EngineTest {
protected:
    // Keys go to the focused window, so the tests start once the focus has really arrived.
    WindowTest() { Xdotool("search --sync --name Dreadmire windowfocus --sync"); }

    // Returns void because ASSERT_EQ leaves the function with a plain return, which a constructor
    // or a function with a result does not allow.
    static void Xdotool(const std::string& commands) { ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    /// Plays until the condition holds; events take their time through the X server.
    bool Eventually(const std::function<bool()>& condition) {
        // At 100 frames a second, 1000 frames give the condition about ten seconds. It is checked
        // before each frame and once more at the end, so success on the last frame still counts.
        FramePacer pacer;
        for (int frame = 0; frame < 1000 && !condition(); ++frame) {
            m_Window.PumpEvents();
            RunFrames(1, pacer.WaitForNextFrame(100));
        }
        return condition();
    }

    static std::shared_ptr<InputAction> Listen(const char* path) {
        const auto action = New<InputAction>("Action", ActionType::Value, path);
        action->Enable();
        return action;
    }

    // Declared before the window, so the display exists when the window opens and outlives it.
    XDisplay m_Display;
    Window m_Window{Window::Mode::OnScreen};
};

TEST_F(WindowTest, ARealKeyReachesAnActionAndLosingTheFocusReleasesIt) {
    const auto throttle = Listen("<Keyboard>/w");
    Xdotool("keydown w");
    EXPECT_TRUE(Eventually([&] { return throttle->IsPressed(); }));

    // The key is never let go, so the release below can come from the loss of focus alone.
    SDL_Window* const other = SDL_CreateWindow("Other", 0, 0, 50, 50, 0);
    Xdotool("search --sync --name Other windowfocus --sync");
    EXPECT_TRUE(Eventually([&] { return !throttle->IsPressed(); }));
    SDL_DestroyWindow(other);
}

TEST_F(WindowTest, WhileARecordingStandsInForThePlayerTheirKeysAndFocusAreLeftOut) {
    const auto throttle = Listen("<Keyboard>/w");
    const auto jump = Listen("<Keyboard>/space");
    Service<InputFeed>().Set("<Keyboard>/space", 1.0f);  // held by the recording
    Xdotool("keydown w");
    SDL_Window* const other = SDL_CreateWindow("Other", 0, 0, 50, 50, 0);
    Xdotool("search --sync --name Other windowfocus --sync");

    FramePacer pacer;
    // Eventually would let the player's input in, so the loop pumps events itself. Once SDL
    // reports the other window as focused, the loss of focus has been processed and the checks
    // below mean something.
    for (int frame = 0; frame < 1000 && SDL_GetKeyboardFocus() != other; ++frame) {
        m_Window.PumpEvents(Window::PlayerInput::LeftOut);
        RunFrames(1, pacer.WaitForNextFrame(100));
    }
    EXPECT_EQ(SDL_GetKeyboardFocus(), other);
    EXPECT_FALSE(throttle->IsPressed());
    // Losing the focus must not release a key that the recording holds.
    EXPECT_TRUE(jump->IsPressed());
    SDL_DestroyWindow(other);
}

TEST_F(WindowTest, ARealClickReachesAButtonAfterAResize) {
    const Ref<Button> button = Spawn(R"({"components": [{"type": "Canvas"}], "children": [{"components": [
        {"type": "RectTransform", "Anchor": "BottomRight", "Pivot": [1, 0], "Size": [100, 100]},
        {"type": "Image", "Color": "#00ff00"}, {"type": "Button"}]}]})")
                                   ->GetComponentInChildren<Button>();
    int clicks = 0;
    button->OnClick.Subscribe([&clicks] { ++clicks; });

    Xdotool("search --name Dreadmire windowsize --sync 640 360");
    ASSERT_TRUE(Eventually([] { return Screen::Width() == 640; }));
    m_Window.Present();
    // The capture counts rows from the bottom, X counts them from the top: row 20 here is 360 - 20
    // = 340 for the mouse.
    EXPECT_EQ(m_Window.Capture().At(620, 20), Color::Green);
    Xdotool("search --name Dreadmire mousemove --window %1 620 340");
    Xdotool("click 1");
    EXPECT_TRUE(Eventually([&] { return clicks == 1; }));
}

TEST_F(WindowTest, AGamepadSteersAndLetsGoWhenItIsPulledOut) {
    const auto steer = Listen("<Gamepad>/leftStick");
    const auto jump = Listen("<Gamepad>/buttonSouth");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    // SDL finds a joystick by its instance id only after it has been opened, so this waits for the
    // window to notice the new gamepad.
    ASSERT_TRUE(Eventually([id] { return SDL_JoystickFromInstanceID(id) != nullptr; }));
    // SDL's vertical axis grows downwards, so its minimum means that the stick is pushed up.
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(id), SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(id), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    EXPECT_TRUE(Eventually([&] { return jump->IsPressed() && steer->ReadValue<Vector2>() == Vector2::Up; }));

    // The stick and the button are still held here; unplugging has to release both.
    SDL_JoystickDetachVirtual(index);
    EXPECT_TRUE(Eventually([&] { return !jump->IsPressed() && !steer->IsPressed(); }));
}

TEST_F(WindowTest, AFingerIsPlacedFromTheBottomLeft) {
    const auto position = Listen("<Touchscreen>/position");
    SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.75f}};
    SDL_PushEvent(&touch);
    // SDL gives fractions from the top left. With a screen of 1280 by 720, x is 0.25 * 1280 = 320
    // and y is (1 - 0.75) * 720 = 180.
    EXPECT_TRUE(Eventually([&] { return position->ReadValue<Vector2>() == Vector2{320, 180}; }));
}

TEST(FramePacerTest, NeverRunsAheadOfItsRate) {
    FramePacer pacer;
    double seconds = 0;
    for (int frame = 0; frame < 10; ++frame) seconds += pacer.WaitForNextFrame(200);
    // Ten frames at 200 a second take 0.05 seconds; the limit leaves a little room for rounding.
    EXPECT_GE(seconds, 0.0499);
}

}  // namespace
}  // namespace platform
