/*
 * Switches a vehicle's lamps by type and passes group and turn commands down a linked chain of
 * lightings. Steady groups go through SetActiveGroup, which switches the lamps and raises the
 * signal on each link. Turn signals run a blinking routine on each link, while the first link's
 * state decides between start and stop. Brake lamps are polled every frame; reverse lamps follow
 * the car's gear notification. OnStart has to gather the lamps before a command can reach them.
 */
#include "vehicles/lights/CarLighting.h"

#include "vehicles/car/CarController.h"

namespace vehicles {
namespace {

// Off must not be passed, as it would come out as TurnRight; TurnsEnable and EndTurns rule it out.
CarLightType LightTypeOf(TurnsStates signal) {
    if (signal == TurnsStates::Alarm) return CarLightType::Alarm;
    return signal == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight;
}

}  // namespace

void CarLighting::Describe(TypeBuilder<CarLighting>& type) {
    type.Field("TurnsSwitchHalfRepeatTime", &CarLighting::TurnsSwitchHalfRepeatTime)
        .Operation("SwitchMainLights", &CarLighting::SwitchMainLights)
        .Operation("SetActiveMainLights", &CarLighting::SetActiveMainLights)
        .Operation("TurnsEnable", &CarLighting::TurnsEnable)
        .Operation("SwithOffAllLights", &CarLighting::SwithOffAllLights)
        .Value("MainLightsIsOn", &CarLighting::MainLightsIsOn)
        .Value("CurrentTurnsState", &CarLighting::CurrentTurnsState);
}

void CarLighting::SetCar(Ref<CarController> car) {
    if (m_Car) {
        m_Car->OnChangeGearAction.Unsubscribe(this, &CarLighting::OnChangeGear);
        // The old car's gear changes are no longer heard, so a reverse lamp lit by them would stay
        // on.
        SetActiveReverse(false);
    }
    m_Car = car;
    if (m_Car) m_Car->OnChangeGearAction.Subscribe(this, &CarLighting::OnChangeGear);
}

void CarLighting::SwitchMainLights() {
    if (m_Lamps[std::size_t(CarLightType::Main)].empty()) return;
    m_MainLightsIsOn = !m_MainLightsIsOn;
    SetActiveMainLights(m_MainLightsIsOn);
}

void CarLighting::SetLights(CarLightType type, bool value) {
    // False ends whichever signal is running, not just the named one: SetLights(TurnLeft, false)
    // also stops an alarm.
    const auto signal = [&](TurnsStates state) { TurnsEnable(value ? state : TurnsStates::Off); };
    switch (type) {
        case CarLightType::TurnLeft: return signal(TurnsStates::Left);
        case CarLightType::TurnRight: return signal(TurnsStates::Right);
        case CarLightType::Alarm: return signal(TurnsStates::Alarm);
        default: return SetActiveGroup(type, value);
    }
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

/// This lighting decides for the whole chain, in which a trailer may have come too late for the last command.
void CarLighting::TurnsEnable(TurnsStates state) {
    const bool switchesOff = state == m_CurrentTurnsState || state == TurnsStates::Off;
    for (Ref<CarLighting> lighting = this; lighting; lighting = lighting->m_AdditionalLighting) {
        // The lamps go out while the old state still tells which side was blinking. With the new
        // state set first, a change from Left to Right could leave the left lamps lit.
        lighting->TurnsDisable();
        switchesOff ? lighting->EndTurns(state) : lighting->StartTurns(state);
    }
}

void CarLighting::TurnsDisable() {
    m_TurnsCotoutine.Stop();
    SwitchActiveTurns(false);
}

void CarLighting::OnStart() {
    for (const Ref<LightObject>& lamp : GetComponentsInChildren<LightObject>()) {
        // The array has a slot for each type before Alarm, so at() would throw for an alarm lamp.
        if (lamp->CarLightType == CarLightType::Alarm) continue;
        m_Lamps.at(std::size_t(lamp->CarLightType)).push_back(lamp);
        lamp->TryInitSoftSwitch();
    }
    SetCar(GetComponent<CarController>());
}

void CarLighting::OnFrame() {
    const bool isBraking = m_Car && m_Car->CurrentBrake() > 0;
    if (std::exchange(m_InBrake, isBraking) != isBraking) SetActiveBrake(isBraking);
}

void CarLighting::SetActiveGroup(CarLightType type, bool value) {
    for (Ref<CarLighting> lighting = this; lighting; lighting = lighting->m_AdditionalLighting) {
        lighting->SwitchLamps(type, value);
        lighting->OnSetActiveLight.Raise(type, value);
    }
}

void CarLighting::SwitchLamps(CarLightType type, bool value) {
    for (const Ref<LightObject>& lamp : m_Lamps.at(std::size_t(type))) {
        if (lamp) lamp->Switch(value);
    }
}

void CarLighting::StartTurns(TurnsStates state) {
    m_CurrentTurnsState = state;
    m_TurnsCotoutine = StartRoutine(Blink());
}

/// Only a signal that is ended by its own command is announced.
void CarLighting::EndTurns(TurnsStates state) {
    // With Left running, a second Left compares Left with Left and is announced, while Off
    // compares Left with Off and ends it silently.
    const bool wasOn = std::exchange(m_CurrentTurnsState, TurnsStates::Off) == state && state != TurnsStates::Off;
    if (wasOn) OnSetActiveLight.Raise(LightTypeOf(state), false);
}

void CarLighting::SwitchActiveTurns(bool value) {
    const auto isActive = [this](TurnsStates side) {
        return m_CurrentTurnsState == side || m_CurrentTurnsState == TurnsStates::Alarm;
    };
    if (isActive(TurnsStates::Left)) SwitchLamps(CarLightType::TurnLeft, value);
    if (isActive(TurnsStates::Right)) SwitchLamps(CarLightType::TurnRight, value);
}

ResumableRoutine CarLighting::Blink() {
    // Raised once per signal, not once per flash. The loop below has no end of its own and runs
    // until TurnsDisable stops it; at a half time of 0.5 s one cycle takes 1 s.
    OnSetActiveLight.Raise(LightTypeOf(m_CurrentTurnsState), true);
    for (bool isLit = true;; isLit = !isLit) {
        SwitchActiveTurns(isLit);
        co_await WaitSeconds(TurnsSwitchHalfRepeatTime);
    }
}

}  // namespace vehicles
