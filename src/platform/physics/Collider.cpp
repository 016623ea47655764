/*
 * Keeps the simulation's shapes in step with the scene. Setters and scene events only mark a
 * change; `CatchUp` later takes the marks in, picks the body, places the shape and rebuilds its
 * geometry where needed. Queries go through `CurrentShape`, which has the world take in pending
 * changes first. The derived colliders supply just the geometry and, for the capsule, a turn.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshSource.h"

namespace platform {
namespace {

/// Reparenting leaves a little noise in a scale, which is not worth a rebuild.
bool IsSameScale(Vector3 a, Vector3 b) {
    // The tolerance is relative and squared: lengths may differ by one part in 100,000. A zero
    // scale matches only zero, and a NaN matches nothing, which leads to a rebuild.
    return (a - b).LengthSquared() <= 1e-10f * a.LengthSquared();
}

Ref<Mesh> MeshOn(const SceneObject& object) {
    const Ref<MeshSource> source = object.GetComponent<MeshSource>();
    return source ? source->CurrentMesh() : nullptr;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("IsTrigger", &Collider::m_IsTrigger).Field("Center", &Collider::m_Center).Finite();
    type.Operation("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() : m_Shape(std::make_unique<PhysicsShape>()) {
    // Queries find shapes, and get from them to the collider through this pointer.
    m_Shape->Owner = this;
}

// Defined here because the header only declares `PhysicsShape` and `PhysicsBody`, and `unique_ptr`
// needs the whole type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == m_IsTrigger) return;
    // Pairs formed under the old kind go before the flag changes. A collider that is off has
    // already lost its pairs in `OnDisable`.
    if (IsActiveAndEnabled()) World().State().Pairs().DropPairs(*m_Shape);
    Reform(m_IsTrigger, isTrigger);
}

Ref<Rigidbody> Collider::Body() const {
    if (MovesByItself()) return {};
    // `CurrentShape` has to run before `m_Body` is read, since it may bring that up to date. A
    // known but empty `m_Body` means scenery and is returned as it is; the search upwards is for a
    // collider that is off or whose body is about to go.
    const bool isKnown = CurrentShape() && !(m_Body && m_Body->IsDoomed());
    return isKnown ? m_Body : BodyAtOrAbove(Owner());
}

Bounds Collider::WorldBounds() const {
    const PhysicsShape* shape = CurrentShape();
    return shape ? shape->Box : Bounds{Owner().TransformPoint(m_Center), {}};
}

bool Collider::OverlapsSphere(Vector3 center, float radius) const {
    const PhysicsShape* shape = CurrentShape();
    // The cheap box test comes first, so the exact one runs only for shapes close by.
    return shape && shape->Box.Intersects({center, Vector3::One * radius}) &&
           World().State().Pairs().OverlapsSphere(center, radius, *shape);
}

PhysicsShape* Collider::CurrentShape() const {
    World().Current();
    return m_Shape->Body ? m_Shape.get() : nullptr;
}

void Collider::OnEnable() {
    // Given once and kept while the collider goes off and on, so its place in query results, which
    // are sorted by id, stays the same. 0 means none yet.
    if (m_Shape->Id == 0) m_Shape->Id = World().NewShapeId();
    if (MovesByItself()) World().State().Add(OwnBody());
    // `Mark` ignores whatever happens while the component is off, so layer, parent, scale and pose
    // must all be read afresh.
    Mark(kEverything);
}

void Collider::OnDisable() {
    Simulation& simulation = World().State();
    simulation.Pairs().DropPairs(*m_Shape);
    simulation.Detach(*m_Shape);
    if (MovesByItself()) simulation.Remove(OwnBody());
}

// With a rigid body, the shape is placed within that body. Without one, the collider's own body
// takes the world pose and the shape sits at its origin.
void Collider::CatchUp(std::uint8_t changes) {
    if (changes & kHierarchy) m_Body = MovesByItself() ? nullptr : BodyAtOrAbove(Owner());
    PhysicsBody& body = m_Body ? *m_Body->m_Body : OwnBody();
    if (MovesByItself() && (changes & kHierarchy)) {
        const Ref<Rigidbody> carrier = OutermostBodyAbove();
        body.Carrier = carrier ? carrier->m_Body.get() : nullptr;
    }

    const Vector3 scale = Owner().WorldScale();
    const RigidPose object = m_Body ? PoseWithin(m_Body->Owner()) : PoseOf(Owner());
    // The centre is scaled here because a `RigidPose` carries no scale. A centre of (0, 1, 0) on
    // an unturned object at (5, 0, 0) with scale 2 ends up at (5, 2, 0).
    const RigidPose pose = object.ToWorld(RigidPose{Scale(m_Center, scale), Orientation()});
    // Returns before any pose is written, so the last finite one stays in use.
    if (!Accept(pose.IsFinite(), "pose")) return;

    const bool hasMoved = pose != (m_Body ? m_Shape->LocalPose : body.Pose);
    m_Shape->LocalPose = m_Body ? pose : RigidPose{};
    if (!m_Body) body.Pose = pose;
    // Compares with the scale of the last build and not of the last change, so that many tiny
    // changes still add up to a rebuild.
    if ((changes & kForm) || m_Shape->Body != &body || !IsSameScale(scale, m_BuiltScale)) {
        Rebuild(body, scale);
    } else if (hasMoved) {
        // When a whole body moves, the pose within it stays equal and neither branch runs.
        World().State().Reshape(body);
    }
}

PhysicsBody& Collider::OwnBody() {
    // Made on first use, as `MovesByItself` is virtual and can't be asked in the constructor. The
    // kind is settled here once.
    if (!m_OwnBody) {
        m_OwnBody = std::make_unique<PhysicsBody>();
        m_OwnBody->Type = MovesByItself() ? PhysicsBody::Kind::Kinematic : PhysicsBody::Kind::Static;
    }
    return *m_OwnBody;
}

void Collider::Rebuild(PhysicsBody& body, Vector3 scale) {
    World().State().Detach(*m_Shape);
    m_Shape->Layer = Owner().Layer();
    m_Shape->IsTrigger = m_IsTrigger;
    m_Shape->Geometry = BuildGeometry(scale, !m_Body && !m_IsTrigger);
    m_BuiltScale = scale;
    // Without usable geometry the shape stays detached, and queries treat the collider as off.
    if (m_Shape->Geometry && Accept(m_Shape->Geometry->IsFinite(), "shape")) World().State().Attach(*m_Shape, body);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("Size", &BoxCollider::m_Size).Finite();
}

void BoxCollider::OnCreate() {
    Collider::OnCreate();
    const Ref<Mesh> mesh = MeshOn(Owner());
    if (m_Size || !mesh) return;
    SetSize(mesh->LocalBounds().Size());
    // Adds to the centre already set: (0, 1, 0) with a mesh centred on (0, 0.5, 0) gives (0, 1.5,
    // 0). A box with its own size keeps its centre too.
    SetCenter(Center() + mesh->LocalBounds().Center);
}

std::unique_ptr<ShapeGeometry> BoxCollider::BuildGeometry(Vector3 scale, bool) const {
    return ShapeGeometry::Box(Scale(Size(), scale));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("Radius", &SphereCollider::m_Radius).Finite();
}

std::unique_ptr<ShapeGeometry> SphereCollider::BuildGeometry(Vector3 scale, bool) const {
    scale = Abs(scale);
    // A sphere is a capsule without height. Radius 0.5 under scale (1, -3, 2) becomes 1.5.
    return ShapeGeometry::Capsule(m_Radius * Max(scale.x, Max(scale.y, scale.z)), 0);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("Radius", &CapsuleCollider::m_Radius)
        .Finite()
        .Field("Height", &CapsuleCollider::m_Height)
        .Finite()
        .Field("Axis", &CapsuleCollider::m_Axis);
}

std::unique_ptr<ShapeGeometry> CapsuleCollider::BuildGeometry(Vector3 scale, bool) const {
    const int axis = static_cast<int>(m_Axis);
    scale = Abs(scale);
    // The two axes across the capsule set its radius, the one along it its height; `Along` must
    // therefore keep the order of the vector's components. Radius 0.5 and height 2 along Y under
    // scale (2, 3, 1) give radius 1 and height 6.
    return ShapeGeometry::Capsule(m_Radius * Max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), m_Height * scale[axis]);
}

Quaternion CapsuleCollider::Orientation() const {
    if (m_Axis == Along::Y) return {};
    return Quaternion::FromTo(Vector3::Up, m_Axis == Along::X ? Vector3::Right : Vector3::Forward);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("Mesh", &MeshCollider::m_Mesh);
}

Ref<Mesh> MeshCollider::CurrentMesh() const {
    return m_Mesh ? m_Mesh : MeshOn(Owner());
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    // `m_Mesh` is only a reference; this pointer is what owns a share of the mesh, and it lets go
    // of the previous one.
    m_KeptMesh = mesh ? mesh->weak_from_this().lock() : nullptr;
    // Marks the form even for the same mesh, which is how changed vertices get picked up.
    Reform(m_Mesh, mesh);
}

std::unique_ptr<ShapeGeometry> MeshCollider::BuildGeometry(Vector3 scale, bool isScenery) const {
    const Ref<Mesh> mesh = CurrentMesh();
    return mesh ? ShapeGeometry::OfMesh(mesh->Data(), scale, isScenery) : nullptr;
}

}  // namespace platform
