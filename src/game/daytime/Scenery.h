#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace game {

/// Switches the glow of its object's material, and of no other object that shares it: a street lamp at dusk.
class EmissionToggle final : public SceneComponent {
public:
    static constexpr std::string_view EMISSION_KEYWORD = "_EMISSION";

    Ref<SceneObject> lightObject;  // its own object, once created

    static void Describe(TypeBuilder<EmissionToggle>& type);

    void TurnOffEmissive() { SetEmission(false); }
    void TurnONEmissive() { SetEmission(true); }

private:
    void OnCreate() override { lightObject = Owner(); }

    void SetEmission(bool isOn);
};

/// Spins its object at a steady rate.
class Rotator final : public SceneComponent {
public:
    enum class Axes { World, Own };

    Vector3 angularVelocity;  // degrees a second about x, y and z
    Axes space = Axes::Own;

    static void Describe(TypeBuilder<Rotator>& type);

private:
    void OnFrame() override;
};

}  // namespace game
