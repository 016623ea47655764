/*
 * Feeds made-up device input to actions parsed from JSON and checks which notifications follow.
 * Listen builds and enables an asset with one action and writes every Started, Performed and
 * Canceled into a story. A test then sets keys or buttons through the feed, runs frames and
 * compares the story text. Changes made between two frames are kept in order, so even a short
 * press within one frame leaves its trace.
 */
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputFeed.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

class ActionTest : public support::EngineTest {
protected:
    static InputFeed& Feed() { return Service<InputFeed>(); }

    // Wraps the fields in a map "Input" with a single action "Test", so that a test spells out
    // just what it is about. Bad fields are refused here.
    static std::shared_ptr<InputActionAsset> Parse(const std::string& action) {
        return InputActionAsset::FromText(
            R"({"Maps": [{"Name": "Input", "Actions": [{"Name": "Test", )" + action + "}]}]}", "actions");
    }

    /// Enables an action whose notifications go into the story.
    InputAction& Listen(const std::string& fields) {
        // Replaces the asset of an earlier Listen, so a reference returned by that call must not
        // be used afterwards.
        m_Asset = Parse(fields);
        InputAction& action = m_Asset->Action("Input/Test");
        m_Asset->Enable();
        for (auto* signal : {&action.Started, &action.Performed, &action.Canceled}) {
            signal->Subscribe([this](const InputContext& context) {
                m_Story += Format("{0}:{1} ", context.Phase, context.ReadValue<float>());
            });
        }
        return action;
    }

    // Runs frames, then returns the story and empties it, so the next check sees new notifications
    // alone.
    std::string StoryAfterAFrame() {
        RunFrames();
        return std::exchange(m_Story, "");
    }

    std::shared_ptr<InputActionAsset> m_Asset;
    std::string m_Story;
};

TEST_F(ActionTest, AValueStartsPerformsOnEachChangeAndCancelsWithZero) {
    Listen(R"("Type": "Value", "Bindings": ["<Keyboard>/w", "<Gamepad>/rightTrigger"])");
    Feed().SetGamepadButton(0, GamepadButton::RightTrigger, 0.25f);
    EXPECT_EQ(StoryAfterAFrame(), "Started:0.25 Performed:0.25 ");
    Feed().SetKey(Key::W, true);
    Feed().SetGamepadButton(0, GamepadButton::RightTrigger, 0.5f);
    Feed().SetKey(Key::W, false);
    // The strongest binding sets the value. W gives 1, and the trigger moving to 0.5 goes unheard
    // beneath it; when W is released, 0.5 comes through.
    EXPECT_EQ(StoryAfterAFrame(), "Performed:1 Performed:0.5 ");
    Feed().DisconnectGamepad(0);
    EXPECT_EQ(StoryAfterAFrame(), "Canceled:0 ");
}

TEST_F(ActionTest, OnlyAValueReportsAKeyThatWasAlreadyHeld) {
    Feed().SetKey(Key::RightAlt, true);
    RunFrames();
    // "alt" stands for either Alt key. The value can be read at once, while the notifications wait
    // for the next frame.
    EXPECT_EQ(Listen(R"("Type": "Value", "Bindings": ["<Keyboard>/alt"])").ReadValue<float>(), 1);
    EXPECT_EQ(StoryAfterAFrame(), "Started:1 Performed:1 ");

    // Without a "Type" the action needs a fresh press: neither the key held since before nor its
    // release is reported.
    InputAction& button = Listen(R"("Bindings": ["<Keyboard>/alt"])");
    Feed().SetKey(Key::A, true);
    Feed().SetKey(Key::RightAlt, false);
    EXPECT_EQ(StoryAfterAFrame(), "");
    Feed().SetKey(Key::LeftAlt, true);
    EXPECT_EQ(StoryAfterAFrame(), "Started:1 Performed:1 ");
    button.Disable();
    // Disabling cancels immediately, without waiting for a frame.
    EXPECT_EQ(m_Story, "Canceled:0 ");
}

TEST_F(ActionTest, CompositesAndProcessorsShapeTheValue) {
    InputAction& steer = Listen(R"("Bindings": [{"Negative": "<Keyboard>/a", "Positive": "<Keyboard>/d"}])");
    Feed().SetKey(Key::A, true);
    Feed().SetKey(Key::D, true);
    // A alone gives -1; when D joins it, the two sides cancel out to 0.
    EXPECT_EQ(StoryAfterAFrame(), "Started:-1 Performed:-1 Canceled:0 ");
    EXPECT_EQ(steer.ReadValue<float>(), 0);

    // The raw string needs a delimiter of its own because the processor's text contains a
    // parenthesis followed by a quote.
    InputAction& move = Listen(R"json("Type": "Value", "Bindings": [
        {"Up": "<Keyboard>/w", "Down": "<Keyboard>/s", "Left": "<Keyboard>/q", "Right": "<Keyboard>/d"},
        {"Path": "<Mouse>/delta", "Processor": "ScaleVector2(x=0.2,y=0.2)"}])json");
    Feed().SetKey(Key::S, true);
    RunFrames();
    // D is still held from above, so S makes the direction (1, -1), which is shortened to length
    // 1.
    EXPECT_TRUE(support::Near(move.ReadValue<Vector3>(), {0.70711f, -0.70711f, 0}));
    Feed().MoveMouse({}, {10, -5});
    RunFrames();
    // Scaled by 0.2 the mouse gives (2, -1). That is longer than the direction from the keys, so
    // it wins.
    EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{2, -1}));
}

TEST_F(ActionTest, InteractionsFollowTheTimingOfPresses) {
    struct Case {
        const char* Interaction;
        std::vector<double> Seconds;  // held, released, held...
        const char* Story;
    };
    // A tap performs on release, when the value is already 0, hence "Performed:0". Three durations
    // make two presses with a gap between them. A gap of 0.9 seconds is too long, so those presses
    // count as two failed attempts, and two presses are not enough for a tapCount of 3.
    const Case cases[] = {
        {"Press", {0.1}, "Started:1 Performed:1 Canceled:0 "},
        {"Hold", {0.3}, "Started:1 Canceled:0 "},
        {"Hold", {0.9}, "Started:1 Performed:1 Canceled:0 "},
        {"Hold(duration=1)", {0.9}, "Started:1 Canceled:0 "},
        {"Tap", {0.1}, "Started:1 Performed:0 "},
        {"Tap", {0.3}, "Started:1 Canceled:0 "},
        {"SlowTap", {0.3}, "Started:1 Canceled:0 "},
        {"SlowTap", {0.6}, "Started:1 Performed:0 "},
        {"MultiTap", {0.1, 0.3, 0.1}, "Started:1 Performed:0 "},
        {"MultiTap", {0.1, 0.9, 0.1}, "Started:1 Canceled:0 Started:1 Canceled:0 "},
        {"MultiTap(tapCount=3)", {0.1, 0.1, 0.1}, "Started:1 Canceled:0 "},
    };
    for (const Case& test : cases) {
        Listen(Format(R"("Interaction": "{0}", "Bindings": ["<Keyboard>/space"])", test.Interaction));
        for (size_t i = 0; i < test.Seconds.size(); ++i) {
            Feed().SetKey(Key::Space, i % 2 == 0);
            RunSeconds(test.Seconds[i]);
        }
        // The lists have an odd length, so the key is still down here. The second that follows
        // lets a waiting interaction run out of time.
        Feed().SetKey(Key::Space, false);
        RunSeconds(1);
        EXPECT_EQ(StoryAfterAFrame(), test.Story) << test.Interaction << " after " << test.Seconds[0];
    }
}

TEST_F(ActionTest, PullingAGamepadOutIsNoTap) {
    Listen(R"("Interaction": "Tap", "Bindings": ["<Gamepad>/buttonSouth"])");
    Feed().SetGamepadButton(0, GamepadButton::South, 1);
    RunFrames();
    Feed().DisconnectGamepad(0);
    // Letting go this early would complete a tap, but a vanished device cancels it instead.
    EXPECT_EQ(StoryAfterAFrame(), "Started:1 Canceled:0 ");
}

TEST_F(ActionTest, AListenerMayDisableAndDropItsOwnAsset) {
    // Runs after the story's own handler, which was subscribed first, so "Started:1" is already
    // written. Listen then drops the old asset while its signal is still being raised.
    Listen(R"("Bindings": ["<Keyboard>/f"])").Started.Subscribe([this](const InputContext&) {
        m_Asset->Disable();
        Listen(R"("Bindings": ["<Keyboard>/f"])");
    });
    Feed().SetKey(Key::F, true);
    // Another key makes the input change again while F is still held.
    Feed().SetKey(Key::G, true);
    EXPECT_EQ(StoryAfterAFrame(), "Started:1 Canceled:0 ") << "the new action must not fire for the same press";
}

TEST_F(ActionTest, AFilterLeavesOnlyTheBindingsOfItsGroup) {
    Listen(
        R"("Bindings": [{"Path": "<Keyboard>/a", "Groups": "Keyboard"}, {"Path": "<Keyboard>/b", "Groups": "Gamepad;Other"}])");
    // A binding may name several groups, separated by semicolons; one match is enough to keep it.
    m_Asset->SetFilter({.Group = "Gamepad"});
    Feed().SetKey(Key::A, true);
    EXPECT_EQ(StoryAfterAFrame(), "");
    Feed().SetKey(Key::B, true);
    EXPECT_EQ(StoryAfterAFrame(), "Started:1 Performed:1 ");
}

TEST_F(ActionTest, BadMapsAreRefusedWithTheirPlace) {
    // Each message is a part of the expected refusal. Where it includes a path such as
    // Maps[0].Actions[0], the place of the mistake is checked as well.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Bindings": ["<Keyboard>/spcae"])", R"(Maps[0].Actions[0].Bindings[0]: <Keyboard> has no control "spcae")"},
        {R"("Bindings": [{"Negative": "<Keyboard>/a"}])", "Bindings[0].Positive: expected"},
        {R"("Bindings": [{"Groups": "Keyboard"}])", R"(a binding needs "Path")"},
        {R"("Bindings": [{"Path": "<Mouse>/delta", "Processor": "Twist"}])", R"(unknown processor "Twist")"},
        {R"json("Bindings": [{"Path": "<Mouse>/delta", "Processor": "ScaleVector2(z=1)"}])json", R"(cannot use "z=1")"},
        {R"("Interaction": "Squeeze")", R"(Actions[0]: unknown interaction "Squeeze")"},
        {R"("Bindings": [{"Name": "Space", "Path": "<Keyboard>/space"}])", "Bindings[0].Name: only a composite"},
    };
    for (const auto& [fields, message] : cases) {
        const std::string refusal = support::RefusalOf([&] { Parse(fields); });
        EXPECT_NE(refusal.find(message), std::string::npos) << fields << " gave: " << refusal;
    }
}

}  // namespace
}  // namespace platform
