/*
 * Turns pairs of nearby shapes into contact points for the solver and into begin, stay and end
 * events. In each step `Propose` collects candidates, `Collide` merges them into the sorted
 * `m_Pairs` and refreshes each pair, and `Report` compares the result with the step before.
 * `Report` reads the impulses that the solver leaves in the manifolds, so solving comes between
 * the two. Pairs keep their Bullet memory across steps, while the overlap and sweep queries work
 * on their own and keep nothing.
 */
#include "platform/physics/simulation/Narrowphase.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/physics/simulation/Bullet.h"
#include "platform/physics/simulation/SurfaceGeometry.h"

namespace platform {
namespace {

constexpr float kTouchingGap = 0.002f;  // m within which two shapes touch even though neither presses
constexpr float kCropPadding = 1;       // m

/// A shape as Bullet should see it from within `region`. Its distance tests are off by centimetres on a box as large
/// as a field, so such a box is cut down to the part that matters.
class PlacedShape {
public:
    PlacedShape(btCollisionShape& shape, const RigidPose& pose) : m_Shape(&shape), m_Transform(ToBullet(pose)) {}

    // `region` is in world space, and extents are half sizes. For a field of 200 × 1 × 200 m and a
    // crate of 1 m, 141 exceeds 2 × (0.87 + 1), so the field is cut to a piece at most 3 m wide
    // around the crate.
    PlacedShape(const PhysicsShape& shape, const Bounds& region) : PlacedShape(shape.Geometry->Native(), shape.Pose) {
        const Bounds& whole = shape.Geometry->LocalBounds();
        const bool isLarge = whole.Extents.Length() > 2 * (region.Extents.Length() + kCropPadding);
        if (!isLarge || m_Shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return;

        const Bounds local = shape.Pose.ToLocal(region);
        // Centring on the box's closest point keeps the part from coming out inside out when the
        // region lies wholly beside the box.
        const Bounds wanted{whole.ClosestPoint(local.Center), local.Extents + Vector3::One * kCropPadding};
        const Bounds part = Bounds::FromMinMax(Max(whole.Min(), wanted.Min()), Min(whole.Max(), wanted.Max()));
        m_Shape = &m_Cropped.emplace(ToBullet(part.Extents));
        // The cropped box is centred on its own origin, so the transform moves to the part's
        // centre. The rotation stays.
        m_Transform.setOrigin(ToBullet(shape.Pose.ToWorld(part.Center)));
    }
    // `m_Shape` may point into this object's own `m_Cropped`, and a copy would point into the
    // original.
    PlacedShape(const PlacedShape&) = delete;

    const btCollisionShape* Shape() const { return m_Shape; }
    const btTransform& Transform() const { return m_Transform; }

private:
    std::optional<btBoxShape> m_Cropped;
    btCollisionShape* m_Shape;
    btTransform m_Transform;
};

Bounds BoxAround(Vector3 center, float radius) {
    return {center, Vector3::One * radius};
}

// Receives the points that an algorithm reports and keeps the deepest one instead of filling a
// manifold.
class DeepestPoint final : public btManifoldResult {
public:
    DeepestPoint(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second)
        : btManifoldResult(&first, &second), m_First(first.getCollisionObject()) {}

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        // Bullet's distance is negative where shapes press. Exact touch, at 0, counts as a contact
        // of depth 0.
        if (distance > 0 || (Contact && Contact->Depth >= -distance)) return;
        // Bullet may take the two shapes in the opposite order. Its normal leads into the
        // manifold's first body, so it is reversed then, and the result always leads into `first`.
        const bool swapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_First;
        Contact = ShapeContact{FromBullet(point), FromBullet(swapped ? -normal : normal), -distance};
    }

    std::optional<ShapeContact> Contact;

private:
    const btCollisionObject* m_First;
};

/// Picks the algorithm for each pair of shapes.
class Dispatcher {
public:
    /// Bullet finds one point of a contact in each step. Tilting the shapes a little, `tilts` times, finds the others.
    explicit Dispatcher(int tilts) {
        // The 3 limits the tilting to manifolds that hold fewer than three points.
        m_Configuration.setConvexConvexMultipointIterations(tilts, 3);
        m_Dispatcher.setDispatcherFlags(0);
    }

    btCollisionAlgorithm* Make(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
        return m_Dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    void Free(btCollisionAlgorithm* algorithm) {
        // The memory belongs to the dispatcher's pool, so the destructor is called by hand and
        // `delete` must not be used.
        algorithm->~btCollisionAlgorithm();
        m_Dispatcher.freeCollisionAlgorithm(algorithm);
    }
    btPersistentManifold* MakeManifold(const btCollisionObject& a, const btCollisionObject& b) {
        return m_Dispatcher.getNewManifold(&a, &b);
    }
    void Free(btPersistentManifold* manifold) { m_Dispatcher.releaseManifold(manifold); }

private:
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        // Each dispatcher reserves its pools when it is made. Beyond 512 entries Bullet falls back
        // to the heap.
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    btDefaultCollisionConfiguration m_Configuration{SmallPools()};
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
};

// True for spheres, capsules, cylinders and cones; false for boxes, hulls and concave meshes.
bool IsRound(const PhysicsShape& shape) {
    const btCollisionShape& native = shape.Geometry->Native();
    return native.isConvex() && !native.isPolyhedral();
}

}  // namespace

struct Narrowphase::Library {
    /// Tilting would set a round shape rolling.
    Dispatcher& DispatcherOf(const Pair& pair) {
        // `Release` makes this choice again to find the owner of the memory, so a shape must not
        // turn from round to angular while its pair holds an algorithm or manifold.
        return IsRound(*pair.First) || IsRound(*pair.Second) ? Plain : Tilting;
    }

    std::optional<ShapeContact> Overlap(const PlacedShape& first, const PlacedShape& second) {
        const btCollisionObjectWrapper a(nullptr, first.Shape(), &StandIns[0], first.Transform(), -1, -1);
        const btCollisionObjectWrapper b(nullptr, second.Shape(), &StandIns[1], second.Transform(), -1, -1);
        btCollisionAlgorithm* algorithm = Plain.Make(a, b);
        DeepestPoint result(a, b);
        algorithm->processCollision(&a, &b, Info, &result);
        Plain.Free(algorithm);
        return result.Contact;
    }

    Dispatcher Plain{0};
    Dispatcher Tilting{4};
    btDispatcherInfo Info;
    // Two of them, because `DeepestPoint` tells the order of the shapes by the object's address.
    btCollisionObject StandIns[2];
};

Narrowphase::Narrowphase() : m_Library(std::make_unique<Library>()) {}

Narrowphase::~Narrowphase() {
    // Pairs do not free their Bullet memory themselves, and the dispatchers must still exist when
    // it is returned.
    for (Pair& pair : m_Pairs) Release(pair);
}

void Narrowphase::Propose(PhysicsShape& a, PhysicsShape& b) {
    // The lower id fills the upper half, so shapes 7 and 3 give the same key in either order.
    Pair pair{.Key = std::uint64_t(Min(a.Id, b.Id)) << 32 | Max(a.Id, b.Id), .First = &a, .Second = &b};
    // A surface must be passed as `b`, since `FindPoints` looks for one only in `Second`. Of two
    // convex shapes the lower id goes first.
    if (a.Id > b.Id && !b.Geometry->AsSurface()) std::swap(pair.First, pair.Second);
    m_Proposals.push_back(pair);
}

void Narrowphase::MergeProposals() {
    const auto byKey = [](const Pair& a, const Pair& b) { return a.Key < b.Key; };
    const auto sameKey = [](const Pair& a, const Pair& b) { return a.Key == b.Key; };
    for (Pair& pair : m_Pairs) pair.IsNear = false;
    // Known pairs are only marked, which preserves their manifold and history. The search relies
    // on `m_Pairs` being sorted by key.
    std::erase_if(m_Proposals, [&](const Pair& proposal) {
        const auto known = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), proposal, byKey);
        if (known == m_Pairs.end() || known->Key != proposal.Key) return false;
        known->IsNear = true;
        // A shape may have been given another geometry since the pair was made; the surface has to
        // stay second.
        if (known->First->Geometry->AsSurface()) std::swap(known->First, known->Second);
        return true;
    });
    if (m_Proposals.empty()) return;
    m_Pairs.insert(m_Pairs.end(), m_Proposals.begin(), m_Proposals.end());
    m_Proposals.clear();
    std::sort(m_Pairs.begin(), m_Pairs.end(), byKey);
    // Drops a new pair that was proposed twice. Known keys were filtered out above, so nothing
    // dropped here holds Bullet memory.
    m_Pairs.erase(std::unique(m_Pairs.begin(), m_Pairs.end(), sameKey), m_Pairs.end());
}

void Narrowphase::Collide() {
    MergeProposals();
    m_Manifolds.clear();
    for (Pair& pair : m_Pairs) {
        pair.Overlaps = false;
        if (!pair.IsNear) {
            // The pair itself stays in the list until `Report` has had the chance to announce its
            // end.
            Release(pair);
        } else if (pair.IsTrigger()) {
            pair.Overlaps = Penetration(*pair.First, *pair.Second).has_value();
        } else {
            FindPoints(pair);
        }
    }
}

void Narrowphase::FindPoints(Pair& pair) {
    // Each shape is cropped to the neighbourhood of the other. The wrappers below name the bodies'
    // twins, which is how the solver learns whom a manifold joins.
    const PlacedShape first(*pair.First, pair.Second->Box), second(*pair.Second, pair.First->Box);
    const btCollisionObjectWrapper a(nullptr, first.Shape(), &pair.First->Body->Twin(), first.Transform(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, second.Shape(), &pair.Second->Body->Twin(), second.Transform(), -1, -1);
    Dispatcher& dispatcher = m_Library->DispatcherOf(pair);
    btManifoldResult result(&a, &b);

    if (pair.Second->Geometry->AsSurface()) {
        if (!pair.Manifold) pair.Manifold = dispatcher.MakeManifold(*a.getCollisionObject(), *b.getCollisionObject());
        result.setPersistentManifold(pair.Manifold);
        // Drops the points that have drifted apart before new ones arrive. A new point close to an
        // old one takes over its impulse, which gives the solver a head start.
        result.refreshContactPoints();
        FindPointsOnSurface(*pair.First, *pair.Second);
        for (const ShapeContact& contact : m_SurfacePoints) {
            result.addContactPoint(ToBullet(contact.Normal), ToBullet(contact.Point), -contact.Depth);
        }
    } else {
        // The algorithm is kept with the pair because it owns the manifold, and with it the points
        // of earlier steps.
        if (!pair.Algorithm) pair.Algorithm = dispatcher.Make(a, b);
        pair.Algorithm->processCollision(&a, &b, m_Library->Info, &result);
        pair.Manifold = result.getPersistentManifold();
    }
    if (pair.Manifold && pair.Manifold->getNumContacts() > 0) m_Manifolds.push_back(pair.Manifold);
}

void Narrowphase::FindPointsOnSurface(const PhysicsShape& convex, const PhysicsShape& surface) {
    m_SurfacePoints.clear();
    // The search runs in the surface's frame; the loop below brings the points back to the world.
    // `m_SurfacePoints` is overwritten by the next call.
    surface.Geometry->AsSurface()->FindContacts(*convex.Geometry, surface.Pose.ToLocal(convex.Pose), m_SurfacePoints);
    for (ShapeContact& contact : m_SurfacePoints) {
        contact = {surface.Pose.ToWorld(contact.Point), surface.Pose.Rotation * contact.Normal, contact.Depth};
    }
}

// The pointers hold until the next `Collide`, `DropPoints` or `DropPairs`, which may free a
// manifold.
std::span<btPersistentManifold*> Narrowphase::Manifolds() {
    return m_Manifolds;
}

void Narrowphase::Report() {
    using enum PairEvent::Phase;
    m_Events.clear();
    m_Points.clear();
    for (Pair& pair : m_Pairs) {
        const bool touching = IsTouching(pair);
        // A pair that is near without touching gives no event, and its `WasTouching` is already
        // false.
        if (!touching && !pair.WasTouching) continue;
        PairEvent& event = m_Events.emplace_back();
        event.When = !touching ? End : pair.WasTouching ? Stay : Begin;
        event.IsTrigger = pair.IsTrigger();
        event.First = pair.First;
        event.Second = pair.Second;
        if (touching && pair.Manifold) DescribeContact(pair, event);
        pair.WasTouching = touching;
    }
    // `Collide` has already released these pairs and cleared their overlap, so they have just
    // reported their end if they were touching.
    std::erase_if(m_Pairs, [](const Pair& pair) { return !pair.IsNear; });
}

bool Narrowphase::IsTouching(const Pair& pair) const {
    // Triggers have no manifold and answer by their overlap; for a released pair that is false.
    if (!pair.Manifold) return pair.Overlaps;
    for (int i = 0; i < pair.Manifold->getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        // A gap of 5 mm without an impulse does not begin a contact, but a contact that has begun
        // lasts across it.
        if (point.getAppliedImpulse() > 0 || point.getDistance() < kTouchingGap) return true;
    }
    // Bullet keeps points across a gap of 2 cm, so a contact that rattles does not begin over and over.
    return pair.WasTouching && pair.Manifold->getNumContacts() > 0;
}

void Narrowphase::DescribeContact(const Pair& pair, PairEvent& event) {
    // Bullet's normal leads into the manifold's first body, which need not be `First`.
    const float intoFirst = pair.Manifold->getBody0() == &pair.First->Body->Twin() ? 1 : -1;
    event.FirstPoint = int(m_Points.size());
    event.PointCount = pair.Manifold->getNumContacts();
    Vector3 middle;
    for (int i = 0; i < event.PointCount; ++i) {
        const btManifoldPoint& point = pair.Manifold->getContactPoint(i);
        const Vector3 place = FromBullet(point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2;
        const Vector3 normal = FromBullet(point.m_normalWorldOnB) * intoFirst;
        // Depth is negative for a point that is still held across a gap.
        m_Points.push_back({place, normal, -point.getDistance()});
        // Sums the push along the normals, as `First` receives it; friction is left out.
        event.Impulse += normal * point.getAppliedImpulse();
        middle += place / float(event.PointCount);
    }
    const auto incoming = [&](const PhysicsBody& body) {
        return body.IncomingVelocity.At(middle - body.WorldCenter());
    };
    // Seen from `First`: if it rests and `Second` comes down at 5 m/s, this points down with
    // length 5.
    event.RelativeVelocity = incoming(*pair.Second->Body) - incoming(*pair.First->Body);
}

void Narrowphase::Release(Pair& pair) {
    // An algorithm frees its own manifold, so freeing both would free it twice. Only a pair with a
    // surface owns its manifold directly.
    if (pair.Algorithm) {
        m_Library->DispatcherOf(pair).Free(pair.Algorithm);
    } else if (pair.Manifold) {
        m_Library->DispatcherOf(pair).Free(pair.Manifold);
    }
    pair.Algorithm = nullptr;
    pair.Manifold = nullptr;
}

// Keeps the pairs and their `WasTouching`, so a contact found again in the next step goes on as
// `Stay`.
void Narrowphase::DropPoints(const PhysicsShape& shape) {
    for (Pair& pair : m_Pairs) {
        if (pair.Has(shape)) Release(pair);
    }
}

// Forgets the pairs altogether, so no `End` follows for them.
void Narrowphase::DropPairs(const PhysicsShape& shape) {
    DropPoints(shape);
    std::erase_if(m_Pairs, [&](const Pair& pair) { return pair.Has(shape); });
}

std::optional<ShapeContact> Narrowphase::Penetration(const PhysicsShape& convex, const PhysicsShape& other) {
    if (!other.Geometry->AsSurface()) return m_Library->Overlap({convex, other.Box}, {other, convex.Box});
    FindPointsOnSurface(convex, other);
    std::optional<ShapeContact> deepest;
    for (const ShapeContact& contact : m_SurfacePoints) {
        // Depth 0 counts as touching and gaps do not: of -0.01, 0 and 0.02 the last is returned.
        if (contact.Depth >= (deepest ? deepest->Depth : 0)) deepest = contact;
    }
    return deepest;
}

bool Narrowphase::OverlapsSphere(Vector3 center, float radius, const PhysicsShape& shape) {
    // A shape whose box lies wholly inside the sphere needs no closer test: a centre 1 m away and
    // a half diagonal of 0.5 m fit a radius of 2 m.
    if (Distance(center, shape.Box.Center) + shape.Box.Extents.Length() <= radius) return true;
    btSphereShape sphere(Max(radius, 1e-4f));
    return m_Library->Overlap({sphere, {center, {}}}, {shape, BoxAround(center, radius)}).has_value();
}

std::optional<SurfaceHit> Narrowphase::SweepSphere(const Ray& ray, float length, float radius,
                                                   const PhysicsShape& shape) {
    // Limits the sweep to the stretch of the ray near the shape. Only a stretch that starts at 0
    // can begin in overlap, and such a start gives no hit.
    const auto span = shape.Geometry->ClipRayNear(shape.Pose.ToLocal(ray), length, radius);
    if (!span || (span->Enter == 0 && OverlapsSphere(ray.Origin, radius, shape))) return {};

    const RigidPose from{PointAlong(ray, span->Enter), {}}, to{PointAlong(ray, span->Leave), {}};
    Bounds path = BoxAround(from.Position, radius);
    path.Encapsulate(BoxAround(to.Position, radius));
    const PlacedShape target(shape, path);
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from.Position), ToBullet(to.Position));
    btCollisionWorld::objectQuerySingle(&sphere, ToBullet(from), ToBullet(to), &m_Library->StandIns[0], target.Shape(),
                                        target.Transform(), result, 0);
    if (!result.hasHit()) return {};
    // Bullet's fraction covers just the clipped stretch: 0.25 between 10 m and 14 m is 11 m along
    // the ray.
    return SurfaceHit{LerpUnclamped(span->Enter, span->Leave, result.m_closestHitFraction),
                      FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld)};
}

}  // namespace platform
