#pragma once

#include "vehicles/car/CarController.h"

namespace vehicles {

/// A driver who does as the test says.
class TestDriver final : public SceneComponent, public StoredCarControl {
public:
    bool IsComputer = false;

    ControlValues& Controls() { return m_Controls; }
    bool KeepsCarFromPlayer() const override { return IsComputer; }
};

/// Seats a test driver in the car, and gives the controls.
inline ControlValues& Driver(Ref<CarController> car) {
    const Ref<TestDriver> driver = car->Owner().GetOrAddComponent<TestDriver>();
    car->SetCarControl(driver);
    return driver->Controls();
}

}  // namespace vehicles
