#pragma once

#include "platform/input/InputFeed.h"
#include "support/EngineTest.h"
#include "touch/TouchControl.h"
#include "touch/types/AllTypes.h"

namespace touch {

/// Works controls with fingers, through the real input system. On its canvas a unit is a pixel.
class TouchTest : public support::EngineTest {
protected:
    /// Where `AddControl` puts a control, which is 400 units square.
    static constexpr Vector2 kCenter{640, 360};

    /// `fields` are those of the control, and `rest` further members of its object's description.
    Ref<TouchControl> AddControl(const std::string& fields, const std::string& rest = R"("name": "Control")") {
        if (!m_Canvas)
            m_Canvas = Spawn(R"({"name": "UI", "components": [{"type": "Canvas", "ReferenceResolution": [0, 0]}]})");
        const std::string description =
            R"({"components": [{"type": "RectTransform", "Size": [400, 400]}, {"type": "TouchControl")" +
            (fields.empty() ? "" : ", " + fields) + "}], " + rest + "}";
        m_Control = Scene::Spawn(Json::Parse(description), m_Canvas)->GetComponent<TouchControl>();
        return m_Control;
    }

    /// A control of that type; `typeFields` and `fields` each start with a comma.
    template <class Kind>
    Kind& Add(const std::string& typeFields = "", const std::string& fields = "") {
        AddControl(R"("m_ControlType": {"type": ")" + TypeOf<Kind>().Name + '"' + typeFields + "}" + fields);
        return *m_Control->ControlTypeAs<Kind>();
    }

    /// The type field that sends to a path, given as its type's name or its description.
    static std::string SendingTo(const std::string& path, const std::string& field = "m_InputSimulate") {
        return ", \"" + field + R"(": {"m_ControlPath": )" + (path.starts_with('{') ? path : '"' + path + '"') + "}";
    }
    static std::string SendingToJump() {
        return SendingTo(R"({"type": "ControlPathButtonTouchDevice", "m_Button": {"m_Name": "jump"}})");
    }

    /// Offsets are from the control's centre. `Report` leaves it to the caller to run the frame.
    void Report(int finger, TouchPhase phase, Vector2 offset) {
        m_Offsets[finger] = offset;
        Service<InputFeed>().SetFinger(finger, phase, kCenter + offset);
    }
    void Press(int finger, Vector2 offset = {}) { Step(finger, TouchPhase::Began, offset); }
    void Move(int finger, Vector2 offset) { Step(finger, TouchPhase::Moved, offset); }
    void Lift(int finger) { Step(finger, TouchPhase::Ended, m_Offsets[finger]); }
    void Tap(int finger = 0) {
        Press(finger);
        Lift(finger);
    }
    /// Moves the finger on by `step` in each of some frames.
    void Stroke(int finger, Vector2 step, int frames) {
        for (int frame = 0; frame < frames; ++frame) Move(finger, m_Offsets[finger] + step);
    }

    static const InputControl& DeviceControl(std::string_view path) {
        const auto [layout, name] = ControlAddress::Parse(path);
        InputDevice* device = Input().Current(layout);
        if (!device) throw std::logic_error("no device for " + std::string(path));
        return device->Control(name);
    }
    /// What the device says once it has taken in what was sent.
    template <class T = float>
    T Sent(std::string_view path) {
        RunFrames();
        return DeviceControl(path).ReadValue<T>();
    }

    TouchInteraction& Interaction() const { return m_Control->TouchableArea().interaction(); }

    /// Makes each raise of the signal a word of the story.
    template <class... Values>
    void Narrate(Signal<Values...>& signal, std::string word) {
        signal.Subscribe([this, word](Values... values) { m_Story += (word + ... + Format("{0}", values)) + " "; });
    }
    std::string Story() { return std::exchange(m_Story, ""); }

    static testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
        return support::Near(ToVector3(actual), ToVector3(expected), tolerance);
    }

    Ref<SceneObject> m_Canvas;
    Ref<TouchControl> m_Control;
    std::string m_Story;

private:
    void Step(int finger, TouchPhase phase, Vector2 offset) {
        Report(finger, phase, offset);
        RunFrames();
    }

    std::map<int, Vector2> m_Offsets;
};

}  // namespace touch
