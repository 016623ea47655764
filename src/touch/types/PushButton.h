#pragma once

#include "touch/simulation/InputSimulate.h"
#include "touch/types/ControlType.h"

namespace touch {

enum class InputExecution {
    Momentary,     ///< 1 from the press until the last finger lifts, wherever it does.
    PressPulse,    ///< 1 and at once 0 again, on the press.
    ReleasePulse,  ///< The same on a release inside the area.
};

class TButtonType : public TControlType, public IButtonType {
public:
    static void Describe(TypeBuilder<TButtonType>& type);

    float Value() const override { return m_Value; }
    /// Sends the value if it is a new one.
    void SetValue(float value);

    void Enable() override { m_InputSimulate.OnEnabled(LogContext()); }
    void Disable() override { m_InputSimulate.OnDisabled(); }

protected:
    TButtonType() = default;

    InputExecution m_InputExecution = InputExecution::Momentary;

private:
    InputSimulateButton m_InputSimulate;
    float m_Value = 0;
};

class ControlTypePushButton final : public TButtonType {
public:
    void InteractBeforeBegin(const Touch& touch) override;
    void InteractAfterBegin(const Touch& touch) override;
    void InteractBeforeEnd(const Touch& touch) override;
};

}  // namespace touch
