#pragma once

#include <optional>

#include "platform/physics/PhysicsComponent.h"

namespace platform {

class Mesh;
class PhysicsBody;
class ShapeGeometry;
struct PhysicsShape;

/// Gives its object a solid form, or a volume that notices others. It is part of the nearest body at or above its
/// object; without one it is scenery. Sizes are in the object's frame and follow its scale.
class Collider : public PhysicsComponent {
public:
    static void Describe(TypeBuilder<Collider>& type);
    ~Collider() override;

    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool isTrigger);
    Vector3 Center() const { return m_Center; }
    void SetCenter(Vector3 center) { Reform(m_Center, center); }

    /// None for scenery.
    Ref<Rigidbody> Body() const;
    /// Without extent while the collider is off.
    Bounds WorldBounds() const;
    /// False while the collider is off.
    bool OverlapsSphere(Vector3 center, float radius) const;

protected:
    Collider();

    /// `scale` is the object's in the world. Gives none when there is nothing to collide with.
    virtual std::unique_ptr<ShapeGeometry> BuildGeometry(Vector3 scale, bool isScenery) const = 0;
    /// How the geometry is turned within the object.
    virtual Quaternion Orientation() const { return {}; }
    /// True for a collider that never becomes part of a body, and still counts as moving.
    virtual bool MovesByItself() const { return false; }

    template <class Field, class Value>
    void Reform(Field& field, Value value) {
        field = std::move(value);
        Mark(kForm);
    }
    /// The simulation's shape with every change so far taken in; null while the collider is not in the world.
    PhysicsShape* CurrentShape() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLayerChanged() override { Mark(kForm); }
    void CatchUp(std::uint8_t changes) override;

    PhysicsBody& OwnBody();
    void Rebuild(PhysicsBody& body, Vector3 scale);

    Vector3 m_Center;
    bool m_IsTrigger = false;

    std::unique_ptr<PhysicsShape> m_Shape;
    std::unique_ptr<PhysicsBody> m_OwnBody;  // holds the shape while no rigid body does
    Ref<Rigidbody> m_Body;
    Vector3 m_BuiltScale;
};

/// Without a size of its own it fits the mesh that its object has when it is created, or else is a unit cube.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Size() const { return m_Size.value_or(Vector3::One); }
    void SetSize(Vector3 size) { Reform(m_Size, size); }

private:
    void OnCreate() override;
    std::unique_ptr<ShapeGeometry> BuildGeometry(Vector3 scale, bool isScenery) const override;

    std::optional<Vector3> m_Size;
};

/// Stays round: the largest of the object's scales counts.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reform(m_Radius, radius); }

private:
    std::unique_ptr<ShapeGeometry> BuildGeometry(Vector3 scale, bool isScenery) const override;

    float m_Radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Along { X, Y, Z };

    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { Reform(m_Radius, radius); }
    /// With both caps.
    float Height() const { return m_Height; }
    void SetHeight(float height) { Reform(m_Height, height); }
    void SetAxis(Along axis) { Reform(m_Axis, axis); }

private:
    std::unique_ptr<ShapeGeometry> BuildGeometry(Vector3 scale, bool isScenery) const override;
    Quaternion Orientation() const override;

    float m_Radius = 0.5f;
    float m_Height = 2;
    Along m_Axis = Along::Y;
};

/// As scenery, the mesh's triangles, solid from the front. On a body, or as a trigger, its convex hull.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// Until it is set, the object's own mesh.
    Ref<Mesh> CurrentMesh() const;
    /// Keeps the mesh alive. Set it again after changing its vertices; contacts carry on through the change.
    void SetMesh(Ref<Mesh> mesh);

private:
    std::unique_ptr<ShapeGeometry> BuildGeometry(Vector3 scale, bool isScenery) const override;

    Ref<Mesh> m_Mesh;
    std::shared_ptr<Object> m_KeptMesh;
};

}  // namespace platform
