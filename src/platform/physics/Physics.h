#pragma once

#include <span>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

/// Every layer but layer 2, which is for what rays should pass through.
inline constexpr LayerMask kDefaultRayLayers = ~LayerMask::Of(2);

/// Whether a query finds triggers. The global rule is that it does.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct QueryFilter {
    LayerMask Layers = kDefaultRayLayers;
    QueryTriggerInteraction Triggers = QueryTriggerInteraction::UseGlobal;

    static constexpr QueryFilter Solid(LayerMask layers = kDefaultRayLayers) {
        return {layers, QueryTriggerInteraction::Ignore};
    }
};

/// Reads as false when nothing was hit.
struct RayHit {
    Ref<platform::Collider> Collider;
    Ref<Rigidbody> Body;  // the collider's, if it has one
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;

    explicit operator bool() const { return bool(Collider); }
};

/// Questions to the physics world, which see every change made so far.
///
/// A ray's direction may have any length, and its length may be infinite. It hits nothing with a zero direction or
/// length, ignores a collider that it starts inside, and passes through the back of a mesh.
class Physics {
public:
    Physics() = delete;

    static RayHit Raycast(const Ray& ray, float length = kInfinity, QueryFilter filter = {});
    /// One hit for each collider, nearest first, as many as fit. Gives the part of `buffer` that was filled.
    static std::span<RayHit> RaycastAll(const Ray& ray, float length, std::span<RayHit> buffer,
                                        QueryFilter filter = {});
    /// The distance is how far the sphere's centre got; the point is where the sphere touches.
    static RayHit SphereCast(const Ray& ray, float radius, float length = kInfinity, QueryFilter filter = {});

    /// The colliders that reach into the sphere, oldest first.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
    /// The same without allocating: as many as fit. Gives the part of `buffer` that was filled.
    static std::span<Ref<Collider>> OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                                  QueryFilter filter = {});

    /// Whether colliders, triggers and wheels of two layers notice each other; at first all do. Queries do not care.
    static void SetLayersCollide(int a, int b, bool collide);
};

/// Lets content keep layers apart for as long as it is enabled:
/// {"type": "LayerSeparation", "Layers": [8], "From": [8, 9]}
class LayerSeparation final : public SceneComponent {
public:
    LayerMask Layers;
    LayerMask From;

    static void Describe(TypeBuilder<LayerSeparation>& type);

private:
    void OnEnable() override { Apply(false); }
    void OnDisable() override { Apply(true); }
    void Apply(bool collide) const;
};

}  // namespace platform
