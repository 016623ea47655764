#include "platform/physics/CharacterController.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

constexpr int kPushRounds = 4;
constexpr int kMaxStrides = 200;
constexpr float kGroundFeel = 0.005f;  // m below the feet at which ground still counts

}  // namespace

/// One move of a capsule. It goes in strides shorter than its radius, and after each is pushed out of what it entered.
class CharacterController::Walker {
public:
    Walker(const CharacterController& character, PhysicsShape& shape, float reach)
        : m_Shape(shape),
          m_Start(shape.Pose.Position),
          m_Radius(shape.Geometry->Rounding()),
          m_HalfHeight(shape.Geometry->LocalBounds().Extents.y),
          m_StepOffset(character.StepOffset),
          m_MinGroundFacing(std::cos(Min(character.SlopeLimit, 85) * kDegToRad) - 1e-3f),
          m_Obstacles(World().Found()) {
        Simulation& simulation = World().State();
        const Bounds area{shape.Box.Center, shape.Box.Extents + Vector3::One * (reach + m_StepOffset + m_Radius)};
        simulation.Tree().FindInBox(area, shape.Body, m_Obstacles);
        std::erase_if(m_Obstacles, [&](const PhysicsShape* other) {
            return other->IsTrigger || !other->IsOnLayers(simulation.Layers.Row(shape.Layer)) ||
                   other->Owner->Owner().IsWithin(character.Owner());
        });
        SortById(m_Obstacles);
    }

    void Walk(Vector3 motion) {
        const int strides = Clamp(CeilToInt(motion.Length() / (m_Radius / 2)), 1, kMaxStrides);
        const Vector3 stride = ClampLength(motion / float(strides), m_Radius / 2);
        for (int i = 0; i < strides; ++i) {
            Result.Below = false;
            Shift(stride);
            PushOut(stride.y <= 0);
        }
    }

    /// Drops onto ground that is at most `depth` below; stays where it is if there is none.
    void SettleDown(float depth) {
        const Vector3 before = m_Shape.Pose.Position;
        const Touches touched = Result;
        Walk(Vector3::Down * depth);
        Result = {Result.Below, touched.Sides, touched.Above};
        if (!Result.Below) Shift(before - m_Shape.Pose.Position);
    }

    /// Puts the shape back, and tells how far it had got.
    Vector3 Finish() {
        const Vector3 travelled = m_Shape.Pose.Position - m_Start;
        m_Shape.Body->PlaceShapes();
        return travelled;
    }

    Touches Result;

private:
    void Shift(Vector3 offset) {
        m_Shape.Pose.Position += offset;
        m_Shape.Box.Center += offset;
    }

    void PushOut(bool mayStepUp) {
        for (int round = 0; round < kPushRounds; ++round) {
            bool isClear = true;
            for (const PhysicsShape* obstacle : m_Obstacles) {
                if (!obstacle->Box.Intersects(m_Shape.Box)) continue;
                const auto contact = World().State().Pairs().Penetration(m_Shape, *obstacle);
                if (!contact || contact->Depth < 1e-5f) continue;
                Shift(WayOut(*contact, *obstacle, mayStepUp));
                isClear = false;
            }
            if (isClear) return;
        }
    }

    /// Ground lifts the capsule straight up, so that it does not slide; a steep slope pushes it level, so that it
    /// cannot climb.
    Vector3 WayOut(const ShapeContact& contact, const PhysicsShape& obstacle, bool mayStepUp) {
        const Vector3 normal = contact.Normal;
        const float lift = normal.y >= m_MinGroundFacing ? contact.Depth / normal.y
                           : mayStepUp                   ? LiftOntoStep(contact, obstacle)
                                                         : 0;
        if (lift > 0) {
            Result.Below = true;
            return Vector3::Up * lift;
        }
        (normal.y < -0.5f ? Result.Above : Result.Sides) = true;
        const Vector3 level = normal.WithY(0);
        return normal.y > 0 ? level * (contact.Depth / level.LengthSquared()) : normal * contact.Depth;
    }

    /// How far up the capsule rests on the edge that it has run into; 0 unless that is the edge of a low step.
    float LiftOntoStep(const ShapeContact& contact, const PhysicsShape& obstacle) const {
        const Vector3 center = m_Shape.Pose.Position;
        const float feet = Min(center.y, m_Start.y) - m_HalfHeight;
        const Vector3 justInside = contact.Point - contact.Normal.WithY(0).Normalized() * 0.02f;
        const auto top =
            obstacle.Raycast({justInside.WithY(GroundLevel(feet) + m_StepOffset + kGroundFeel), Vector3::Down},
                             m_StepOffset + kGroundFeel);
        if (!top || top->Normal.y < m_MinGroundFacing) return 0;
        const float offside = (contact.Point - center).WithY(0).LengthSquared();
        const float restingCap = top->Point.y + std::sqrt(Max(m_Radius * m_Radius - offside, 0));
        return restingCap - (center.y - m_HalfHeight + m_Radius);
    }

    /// A step is measured from the ground under the capsule, which may already be part of the way up its edge.
    float GroundLevel(float feet) const {
        const Ray down{m_Shape.Pose.Position, Vector3::Down};
        float highest = -kInfinity;
        for (const PhysicsShape* obstacle : m_Obstacles) {
            if (const auto hit = obstacle->Raycast(down, m_HalfHeight + m_StepOffset))
                highest = Max(highest, hit->Point.y);
        }
        return highest > -kInfinity ? highest : feet;
    }

    PhysicsShape& m_Shape;
    Vector3 m_Start;
    float m_Radius;
    float m_HalfHeight;
    float m_StepOffset;
    float m_MinGroundFacing;  // cosine of the slope limit
    std::vector<PhysicsShape*>& m_Obstacles;
};

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<CapsuleCollider>()
        .Field("SlopeLimit", &CharacterController::SlopeLimit)
        .Field("StepOffset", &CharacterController::StepOffset)
        .Value("IsGrounded", &CharacterController::IsGrounded);
}

CharacterController::Touches CharacterController::Move(Vector3 motion) {
    PhysicsShape* shape = CurrentShape();
    if (!shape || !Accept(motion.IsFinite(), "motion")) return {};

    Walker walker(*this, *shape, motion.Length());
    walker.Walk(motion);
    if (!walker.Result.Below && motion.y <= 0) walker.SettleDown(kGroundFeel + (m_IsGrounded ? StepOffset : 0));
    const Vector3 travelled = walker.Finish();

    Owner().SetPosition(Owner().Position() + travelled);
    m_Velocity = Time::Delta() > 0 ? travelled / Time::Delta() : Vector3::Zero;
    m_IsGrounded = walker.Result.Below;
    return walker.Result;
}

void CharacterController::SimpleMove(Vector3 velocity) {
    m_FallSpeed -= kGravity.y * Time::Delta();
    if (Move(velocity.WithY(-m_FallSpeed) * Time::Delta()).Below || !IsActiveAndEnabled()) m_FallSpeed = 0;
}

}  // namespace platform
