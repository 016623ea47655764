#pragma once

#include <array>

#include "vehicles/lights/LightObject.h"

namespace vehicles {

class CarController;

enum class TurnsStates { Off, Left, Right, Alarm };

/// Works the lamps below a vehicle's object: head lights by a switch, brake lights by the pedal, reverse lights by
/// the gear, and the turn signals. Every command also goes down the chain of additional lightings.
class CarLighting final : public SceneComponent {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  // s that a signal is on, and then off

    /// A group was switched on or off.
    Signal<CarLightType, bool> OnSetActiveLight;

    static void Describe(TypeBuilder<CarLighting>& type);

    /// The car whose pedal and gear it follows; none on a trailer.
    Ref<CarController> Car() const { return m_Car; }
    void SetCar(Ref<CarController> car);
    /// A trailer's lighting, which repeats this one.
    Ref<CarLighting> AdditionalLighting() const { return m_AdditionalLighting; }
    void SetAdditionalLighting(Ref<CarLighting> lighting) { m_AdditionalLighting = lighting; }

    bool MainLightsIsOn() const { return m_MainLightsIsOn; }
    TurnsStates CurrentTurnsState() const { return m_CurrentTurnsState; }

    /// Toggles the head lights, if there are any.
    void SwitchMainLights();
    void SetActiveMainLights(bool value) { SetActiveGroup(CarLightType::Main, value); }
    void SetActiveBrake(bool value) { SetActiveGroup(CarLightType::Brake, value); }
    void SetActiveReverse(bool value) { SetActiveGroup(CarLightType::Reverse, value); }
    /// For the signals, true acts as `TurnsEnable` does.
    void SetLights(CarLightType type, bool value);
    void SwithOffAllLights();

    /// Starts that signal; the one that is on already is switched off.
    void TurnsEnable(TurnsStates state);
    /// Stops this lighting's blinking, and leaves its state.
    void TurnsDisable();

private:
    using Lamps = std::vector<Ref<LightObject>>;

    void OnStart() override;
    void OnFrame() override;
    void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }

    void SetActiveGroup(CarLightType type, bool value);
    void SwitchLamps(CarLightType type, bool value);
    void StartTurns(TurnsStates state);
    void EndTurns(TurnsStates state);
    void SwitchActiveTurns(bool value);
    ResumableRoutine Blink();

    std::array<Lamps, std::size_t(CarLightType::Alarm)> m_Lamps;  // by type; the alarm has none of its own
    Ref<CarController> m_Car;
    Ref<CarLighting> m_AdditionalLighting;
    ResumableRoutine m_TurnsCotoutine;
    TurnsStates m_CurrentTurnsState = TurnsStates::Off;
    bool m_MainLightsIsOn = false;
    bool m_InBrake = false;
};

}  // namespace vehicles
