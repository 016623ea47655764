#pragma once

#include "vehicles/ai/AIPath.h"
#include "vehicles/ai/BaseAIControl.h"

namespace vehicles {

/// Knows how far along a path its car is. The drivers that follow a path build on it, and at the end of an open one
/// they park for good.
class PositioningAIControl : public BaseAIControl {
public:
    Ref<vehicles::AIPath> AIPath;  // by default the first path

    static void Describe(TypeBuilder<PositioningAIControl>& type);

    /// m to the progress point, which stays just ahead of the car. It only grows, lap after lap.
    float ProgressDistance() const { return m_ProgressDistance; }
    void SetProgressDistance(float distance) { m_ProgressDistance = distance; }
    const RoutePoint& ProgressPoint() const { return m_ProgressPoint; }
    /// m/s, at the progress point.
    float SpeedLimit() const { return m_ProgressPoint.SpeedLimit; }
    bool Finished() const { return AIPath && !AIPath->LoopedPath && m_ProgressDistance >= AIPath->Length(); }

    /// Where it steers and where it judges the coming bend, as of the latest forward step.
    const RoutePoint& TargetPoint() const { return m_TargetPoint; }
    const RoutePoint& TurnPredictionPoint() const { return m_TurnPredictionPoint; }

    bool KeepsCarFromPlayer() const final { return true; }

protected:
    bool TakeWheel() override;
    /// The forward step; the progress and the two points ahead are up to date.
    virtual void DriveForward() {}

private:
    void OnPhysicsStep() final;

    bool GiveUp(std::string_view reason);
    float NearestDistanceOnPath() const;
    void UpdateProgress();
    void LookAhead();

    RoutePoint m_ProgressPoint;
    RoutePoint m_TargetPoint;
    RoutePoint m_TurnPredictionPoint;
    float m_ProgressDistance = 0;
};

}  // namespace vehicles
