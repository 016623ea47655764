/*
 * Hitches and unhitches trailers. Trigger contacts note the trailer in reach, and the connect
 * operation then toggles between that one and none.
 */
#include "platform/physics/Collider.h"
#include "vehicles/car/CarController.h"
#include "vehicles/car/TrailerController.h"

namespace vehicles {

void CarController::TryConnectDisconnectTrailer() {
    if (m_ConnectedTrailer) {
        // The pointer is cleared before the trailer is told, so a call back into LoseTrailer would
        // find nothing to drop and raise no second signal.
        std::exchange(m_ConnectedTrailer, nullptr)->ConnectVehicle(nullptr);
    } else if (m_NearestTrailer) {
        m_ConnectedTrailer = m_NearestTrailer;
        m_ConnectedTrailer->ConnectVehicle(this);
    } else {
        return;
    }
    OnConnectTrailer.Raise();
}

/// The trailer has gone to another car.
void CarController::LoseTrailer() {
    if (std::exchange(m_ConnectedTrailer, nullptr)) OnConnectTrailer.Raise();
}

void CarController::OnTriggerEnter(Collider& other) {
    if (!IsHitch(other) || !other.Body()) return;
    m_CanConnectTrailer = true;
    m_NearestTrailer = other.Body()->GetComponent<TrailerController>();
}

void CarController::OnTriggerExit(Collider& other) {
    // While hitched, leaving the trigger is ignored, so the trailer remains the nearest one and
    // can be hitched again after release.
    if (m_ConnectedTrailer || !IsHitch(other)) return;
    m_CanConnectTrailer = false;
    m_NearestTrailer = nullptr;
}

bool CarController::IsHitch(const Collider& collider) const {
    return TrailerConnectorMask.Contains(collider.Owner().Layer());
}

}  // namespace vehicles
