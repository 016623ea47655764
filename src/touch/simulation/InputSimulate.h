#pragma once

#include "platform/input/InputControl.h"
#include "touch/simulation/ControlPaths.h"

namespace touch {

/// Writes into one control of a virtual device. The simulated inputs of a device share it and its one state event:
/// the device is added for the first of them and removed with the last. One that is bound must not be moved.
class BaseInputSimulate {
public:
    static constexpr const char* VIRTUAL_USAGE = "Virtual";

    void OnDisabled();
    /// Neither merges nor counts as this update's value.
    void SendDefaultValueToControl();

protected:
    ~BaseInputSimulate() = default;

    void Bind(const std::string& path, int axisCount, const Object* logContext);
    bool IsBound() const { return m_Control != nullptr; }
    /// Notes a send, and tells whether the path has had one in this update already.
    bool RecordSend();
    void Queue(InputValue value);
    /// What the state event holds, which the device will have after the next update.
    InputValue QueuedValue() const;

private:
    struct DeviceInfo;
    struct Registry;

    const InputControl* m_Control = nullptr;
    StateEvent* m_EventPtr = nullptr;
    std::int32_t m_PathHash = 0;
    BaseInputSimulate* m_NextControl = nullptr;
};

/// `Path` is the family of control paths from which the designer picks the target.
template <class T, class Path>
class TInputSimulate : public BaseInputSimulate {
public:
    TInputSimulate() : TInputSimulate(nullptr) {}
    /// Without a path it has no target, and sends nothing.
    explicit TInputSimulate(std::shared_ptr<Path> path)
        : m_ControlPath(path ? std::move(path) : New<ControlPathConstantNone<Path>>()) {}

    static void Describe(TypeBuilder<TInputSimulate>& type) {
        type.Field("m_ControlPath", &TInputSimulate::m_ControlPath).Required();
    }

    const Path& ControlPath() const { return *m_ControlPath; }
    std::string ToString() const { return m_ControlPath->DebugName(); }

    void OnEnabled(const Object* logContext = nullptr) {
        Bind(m_ControlPath->ControlPath(), std::is_same_v<T, Vector2> ? 2 : 1, logContext);
    }

    /// A second value for the same path within one update is merged with the first. Allocates nothing.
    void SendValueToControl(T value) {
        if (!IsBound()) return;
        if (RecordSend()) InputCollisionValue(value);
        Queue(m_ControlPath->PreprocessInput(value));
    }

    T ReadValueFromControl() const { return QueuedValue().template As<T>(); }

private:
    /// Values add up, except that a button stays within 0..1 and a release wins over a full press.
    void InputCollisionValue(T& value) const {
        const T previous = ReadValueFromControl();
        if constexpr (std::is_same_v<Path, ControlPathButton>) {
            value = previous == 1 && value == 0 ? 0 : Clamp01(previous + value);
        } else {
            value += previous;
        }
    }

    std::shared_ptr<Path> m_ControlPath;
};

using InputSimulateButton = TInputSimulate<float, ControlPathButton>;
using InputSimulateAxis = TInputSimulate<float, ControlPathAxis>;
using InputSimulateVector2 = TInputSimulate<Vector2, ControlPathVector2>;

}  // namespace touch
