/*
 * Times whole frames of touch input: fingers go into the InputFeed, the controls beneath them
 * simulate input, and an action that listens to one of the simulated paths counts its changes. The
 * frame counter is shared by the warm-up, the allocation count and the timed loop, so each carries
 * on in the press cycle where the one before stopped.
 */
#include <benchmark/benchmark.h>

#include "platform/input/InputAction.h"
#include "platform/input/InputFeed.h"
#include "support/Allocations.h"
#include "support/Sandbox.h"
#include "touch/Module.h"

namespace touch {
namespace {

// Also the number of columns and the divisor of the index into kTypes, which therefore needs at
// least this many entries.
constexpr int kFingers = 5;
constexpr int kControls = 12;
constexpr int kFramesPerPress = 40;

/// The type of the controls in each finger's column.
constexpr const char* kTypes[] = {
    R"({"type": "ControlTypeAnalogStick", "m_InputSimulate": {"m_ControlPath":
           {"type": "ControlPathVector2TouchDevice", "m_Vector": {"m_Name": "movestick"}}}})",
    R"({"type": "ControlTypePushButton", "m_InputSimulate": {"m_ControlPath":
           {"type": "ControlPathButtonTouchDevice", "m_Button": {"m_Name": "jump"}}}})",
    R"({"type": "ControlTypeSteeringWheel", "m_InputSimulate": {"m_ControlPath": "ControlPathAxisGamepadLeftStickX"}})",
    R"({"type": "ControlTypeGesturePad", "m_PanInputSimulate": {"m_ControlPath": "ControlPathVector2MouseDelta"}})",
    R"({"type": "ControlTypeSwipePad"})",
};

Vector2 ColumnCenter(int column) {
    // Columns are 256 wide, so their centres run from x = 128 to x = 1152.
    return {128.0f + 256 * column, 360};
}

void SpawnControls(support::Sandbox& sandbox) {
    const auto canvas = sandbox.Spawn(R"({"components": [{"type": "Canvas"}]})");
    for (int i = 0; i < kControls; ++i) {
        // Controls 0, 5 and 10 share column 0 and its type; columns 0 and 1 get three controls,
        // the others two.
        const int column = i % kFingers;
        Scene::Spawn(Json::Parse(Format(
                         R"({{"components": [{{"type": "Image"}}, {{"type": "TouchControl", "m_ControlType": {0}}},
            {{"type": "RectTransform", "Anchor": "Left", "Position": [{1}, 0], "Size": [256, 720]}}]}})",
                         kTypes[column], ColumnCenter(column).x)),
                     canvas);
    }
}

/// Whole frames in which five fingers press, circle and lift again over twelve controls, whose values reach an action.
void FiveFingersOnTwelveControls(benchmark::State& state) {
    support::Sandbox sandbox;
    SpawnControls(sandbox);
    InputAction move("Move", ActionType::Value, "<Dedidez>/movestick");
    int changes = 0;
    move.Performed.Subscribe([&](const InputContext&) { ++changes; });
    move.Enable();

    int frame = 0;
    const auto runFrame = [&] {
        // Frame 0 of a press begins it, 1 to 38 move and 39 ends it; frame 40 has age 0 again and
        // starts the next.
        const int age = frame++ % kFramesPerPress;
        const TouchPhase phase = age == 0                    ? TouchPhase::Began
                                 : age + 1 < kFramesPerPress ? TouchPhase::Moved
                                                             : TouchPhase::Ended;
        // A circle of radius 100 stays inside the finger's own column, whose edges are 128 from
        // its centre.
        const Vector2 offset = Vector2{std::sin(age * 0.3f), std::cos(age * 0.3f)} * 100;
        for (int finger = 0; finger < kFingers; ++finger) {
            Service<InputFeed>().SetFinger(finger, phase, ColumnCenter(finger) + offset);
        }
        sandbox.RunFrames();
    };
    const auto runPresses = [&] {
        // Five full presses, 200 frames, so that each call starts with a touch and ends with the
        // fingers lifted.
        for (int i = 0; i < 5 * kFramesPerPress; ++i) runFrame();
    };

    runPresses();
    // Drops the changes of the warm-up, so that the counter covers the same 200 frames as the
    // allocations.
    changes = 0;
    state.counters["allocations"] = support::AllocationsDuring(runPresses);
    state.counters["action changes"] = changes;
    for (auto _ : state) runFrame();
}

BENCHMARK(FiveFingersOnTwelveControls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace touch
