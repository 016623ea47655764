#pragma once

#include "game/Module.h"
#include "platform/scene/SceneComponent.h"

namespace game {

/// A part that spans a gap, such as a shock absorber. Its z axis runs to the target. Only its module moves it.
class QorRiggingBone final : public SceneComponent {
public:
    bool doubleSided = false;  // sits halfway between the two targets and looks at the first; it is not stretched
    bool lookAtTarget = true;
    bool stretchToTarget = true;
    Ref<SceneObject> targetTransform;
    Ref<SceneObject> targetTransformB;
    Ref<SceneObject> thisTransform;  // the bone

    static void Describe(TypeBuilder<QorRiggingBone>& type);

    /// Takes the present length and scale as those at rest.
    void Initialize();
    /// `up` is the vehicle's. A bone rests once a part that it needs is gone.
    void Follow(Vector3 up) const;

private:
    void SitBetweenTargets() const;
    float Length() const { return Distance(thisTransform->Position(), targetTransform->Position()); }

    float _initDistance = 0;
    float _initZScale = 0;
};

/// Moves the bones of one vehicle, in order, after everything else in the frame has moved their ends.
class QorRiggingModule final : public SceneComponent {
public:
    Ref<SceneObject> vehicle;
    std::vector<Ref<QorRiggingBone>> bones;

    static void Describe(TypeBuilder<QorRiggingModule>& type);

    /// After the vehicle has posed its own moving parts, such as a bike's forks.
    int ExecutionOrder() const override { return 1; }

private:
    void OnStart() override;
    void OnAfterFrame() override;
};

}  // namespace game
