#pragma once

#include "perception/senses/TSensor.h"

namespace perception {

/// A sixth sense for what is very close, in any direction and any light.
class SensorFeel final : public TSensorAwareness {
public:
    Signal<Ref<SceneObject>> EventFeel;

    static void Describe(TypeBuilder<SensorFeel>& type);

    /// Within reach, and the first solid collider on the way there, if any, is the target's or the perceiver's own.
    bool CanFeel(Ref<SceneObject> target) const;

private:
    void RunUpdate(float deltaTime) override;

    NumberGetterField m_Radius = 1;  // m
};

}  // namespace perception
