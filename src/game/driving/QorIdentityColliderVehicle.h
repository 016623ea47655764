#pragma once

#include "game/driving/QorCharacterForDrivex.h"
#include "platform/physics/Contact.h"

namespace game {

/// The trigger volume at a car's door. While the player stands in it, it offers its car and shows the enter button.
/// Where volumes overlap, the one that was entered last counts.
class QorIdentityColliderVehicle final : public SceneComponent, public ContactListener {
public:
    Ref<game::QorCharacterForDrivex> QorCharacterForDrivex;
    Ref<SceneObject> EnterCarUi;
    Ref<vehicles::CarController> carController;

    static void Describe(TypeBuilder<QorIdentityColliderVehicle>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

    bool IsPlayer(const Collider& collider) const;
    void Offer(Ref<vehicles::CarController> car) const;
    /// Leaves the offer of another door standing.
    void Withdraw() const;
};

}  // namespace game
