/*
 * Answers ray, sphere and overlap queries. Each has the world take in pending changes, gathers
 * candidates from its tree into the list behind `Found`, sifts them by layer and trigger, and then
 * tests the exact shapes. That list is reused, so what `FindInSphere` returns must be read before
 * the next query. `LayerSeparation` stands apart: it sets which layers meet in the simulation.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

using Shapes = std::vector<PhysicsShape*>;

/// Leaves what the filter lets through, oldest first.
const Shapes& Sift(Shapes& shapes, QueryFilter filter) {
    // `UseGlobal` and `Collide` both let triggers through.
    const bool skipTriggers = filter.Triggers == QueryTriggerInteraction::Ignore;
    std::erase_if(shapes, [&](const PhysicsShape* shape) {
        return !filter.Layers.Contains(shape->Layer) || (skipTriggers && shape->IsTrigger);
    });
    // Makes results independent of the order in which the tree yields shapes.
    SortById(shapes);
    return shapes;
}

/// Keeps `buffer` filled with the nearest hits of a ray, or of a sphere if there is a radius.
std::span<RayHit> Cast(Ray ray, float radius, float length, std::span<RayHit> buffer, QueryFilter filter) {
    // With unit direction, `length` and the hit distances are in world units however long the
    // given vector was.
    ray.Direction = ray.Direction.Normalized();
    const bool isRay = ray.Origin.IsFinite() && ray.Direction.IsFinite() && ray.Direction != Vector3::Zero;
    // Written as a negation so that a NaN length is refused too; an infinite one passes.
    if (!isRay || !(length > 0) || buffer.empty()) return {};

    PhysicsWorld& world = Service<PhysicsWorld>();
    world.Current().Tree().FindAlong(ray, length, radius, world.Found());
    size_t count = 0;
    for (const PhysicsShape* shape : Sift(world.Found(), filter)) {
        const auto hit =
            radius > 0 ? world.State().Pairs().SweepSphere(ray, length, radius, *shape) : shape->Raycast(ray, length);
        // Once the buffer is full, a hit must be nearer than the farthest one kept. On a tie the
        // older collider stays.
        if (!hit || (count == buffer.size() && hit->Distance >= buffer.back().Distance)) continue;
        size_t place = count < buffer.size() ? count++ : count - 1;
        // Shifts farther hits back to keep the buffer sorted. A full buffer with distances 1, 4, 6
        // and a new hit at 2 becomes 1, 2, 4. Equal distances don't shift, so older colliders come
        // first.
        for (; place > 0 && buffer[place - 1].Distance > hit->Distance; --place) buffer[place] = buffer[place - 1];
        buffer[place] = {shape->Owner, shape->Owner->Body(), hit->Point, hit->Normal, hit->Distance};
    }
    return buffer.first(count);
}

const Shapes& FindInSphere(Vector3 center, float radius, QueryFilter filter) {
    PhysicsWorld& world = Service<PhysicsWorld>();
    Shapes& found = world.Found();
    world.Current().Tree().FindInBox({center, Vector3::One * radius}, nullptr, found);
    // Drops everything for a negative or NaN radius. Radius 0 still asks about the single point.
    if (!(radius >= 0)) found.clear();
    Sift(found, filter);
    // Runs after the sifting, so the exact test is spent only on shapes that the filter wants, and
    // the order by age is kept.
    std::erase_if(found, [&](const PhysicsShape* shape) {
        return !world.State().Pairs().OverlapsSphere(center, radius, *shape);
    });
    return found;
}

}  // namespace

RayHit Physics::Raycast(const Ray& ray, float length, QueryFilter filter) {
    return SphereCast(ray, 0, length, filter);
}

std::span<RayHit> Physics::RaycastAll(const Ray& ray, float length, std::span<RayHit> buffer, QueryFilter filter) {
    return Cast(ray, 0, length, buffer, filter);
}

RayHit Physics::SphereCast(const Ray& ray, float radius, float length, QueryFilter filter) {
    RayHit nearest;
    // The one hit serves as a buffer of one, which leaves the nearest in it, or the untouched
    // default that reads as false. A negative radius casts a plain ray.
    Cast(ray, Max(radius, 0), length, {&nearest, 1}, filter);
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> colliders;
    for (const PhysicsShape* shape : FindInSphere(center, radius, filter)) colliders.emplace_back(shape->Owner);
    return colliders;
}

std::span<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> buffer,
                                                QueryFilter filter) {
    const Shapes& found = FindInSphere(center, radius, filter);
    // With five found and room for three, the three oldest are given, with no sign that there were
    // more.
    buffer = buffer.first(Min(buffer.size(), found.size()));
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = found[i]->Owner;
    return buffer;
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
    Service<PhysicsWorld>().State().Layers.Set(a, b, collide);
}

void LayerSeparation::Describe(TypeBuilder<LayerSeparation>& type) {
    type.Field("Layers", &LayerSeparation::Layers).Field("From", &LayerSeparation::From);
}

void LayerSeparation::Apply(bool collide) const {
    for (int a = 0; a < kLayerCount; ++a) {
        for (int b = 0; b < kLayerCount; ++b) {
            // Takes each pairing of the two masks: layer 8 against 8 and 9 sets 8 with 8 and 8
            // with 9.
            if (Layers.Contains(a) && From.Contains(b)) Physics::SetLayersCollide(a, b, collide);
        }
    }
}

}  // namespace platform
