#include "game/driving/QorIdentityColliderVehicle.h"

#include "platform/physics/Collider.h"
#include "vehicles/car/CarController.h"

namespace game {

void QorIdentityColliderVehicle::Describe(TypeBuilder<QorIdentityColliderVehicle>& type) {
    using Self = QorIdentityColliderVehicle;
    type.Field("QorCharacterForDrivex", &Self::QorCharacterForDrivex).Required();
    type.Field("EnterCarUi", &Self::EnterCarUi).Required();
    type.Field("carController", &Self::carController).Required();
}

void QorIdentityColliderVehicle::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Offer(carController);
}

/// Takes over again when the player steps out of a neighbour's volume without having left this one.
void QorIdentityColliderVehicle::OnTriggerStay(Collider& other) {
    if (IsPlayer(other) && !QorCharacterForDrivex->CarController) Offer(carController);
}

void QorIdentityColliderVehicle::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Withdraw();
}

/// A volume that goes away with the player inside it hears of no exit.
void QorIdentityColliderVehicle::OnDisable() {
    Withdraw();
}

bool QorIdentityColliderVehicle::IsPlayer(const Collider& collider) const {
    return QorCharacterForDrivex && collider.Owner().Tag() == "Player";
}

void QorIdentityColliderVehicle::Offer(Ref<vehicles::CarController> car) const {
    QorCharacterForDrivex->CarController = car;
    if (EnterCarUi) EnterCarUi->SetActive(bool(car));
}

void QorIdentityColliderVehicle::Withdraw() const {
    if (QorCharacterForDrivex && QorCharacterForDrivex->CarController == carController) Offer(nullptr);
}

}  // namespace game
