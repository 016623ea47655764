/*
 * Pins down the conventions that callers of the math, curve, random and mesh code rely on:
 * saturating conversions, angles in degrees, a left-handed space, clamped blends. Many expected
 * values can be worked out by hand, so a failure points to a changed convention. Vectors are
 * mostly compared through Near, scalars exactly or with a tolerance. The random tests work on
 * state behind static calls, so both begin by setting a script of their own.
 */
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include "platform/core/Curve.h"
#include "platform/core/MeshData.h"
#include "platform/core/Random.h"

namespace platform {
namespace {

// Returns an AssertionResult rather than a bool, so that a failing EXPECT_TRUE prints the vector
// it got. A NaN distance fails the comparison and so counts as not near.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(MathTest, IntegersSaturateAndHalvesRoundToEven) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(kInfinity), INT32_MAX);
    // 1e19 lies above the largest 64-bit value, about 9.22e18.
    EXPECT_EQ(ToInt<std::int64_t>(1e19), INT64_MAX);
    EXPECT_EQ(ToInt<std::uint8_t>(-4), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(-0.1), -1);
}

TEST(MathTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(1e-7f, 0.0f));
    // A tolerance that grows with the larger value would be infinite here and accept anything, so
    // infinity has to be told apart.
    EXPECT_FALSE(Approximately(kInfinity, 1e30f));
}

TEST(MathTest, AnglesTakeTheShortWay) {
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Exactly half a turn could go either way; it is reported as +180, not -180.
    EXPECT_EQ(DeltaAngle(180, 0), 180);
    EXPECT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_EQ(Repeat(-1, 360), 359);
}

TEST(MathTest, SmoothDampArrivesAlikeAtAnyStep) {
    const auto afterOneSecond = [](int steps, float smoothTime) {
        float value = 0, velocity = 0;
        for (int i = 0; i < steps; ++i) value = SmoothDamp(value, 10, velocity, smoothTime, 1.0f / steps);
        return value;
    };
    EXPECT_NEAR(afterOneSecond(30, 0.5f), afterOneSecond(120, 0.5f), 1e-3);
    // A critically damped spring with a rate of 2 / 0.5 = 4 gets to 10 * (1 - (1 + 4) * e^-4) =
    // 9.08 after one second.
    EXPECT_NEAR(afterOneSecond(30, 0.5f), 9.08f, 0.01);
    EXPECT_EQ(afterOneSecond(1, 0), 10);

    float velocity = 1000;
    // A step of no time must leave the value alone instead of dividing by zero. The velocity is
    // passed by reference, so the next call carries on with it.
    EXPECT_EQ(SmoothDamp(1, 10, velocity, 0.5f, 0), 1);
    EXPECT_EQ(SmoothDamp(1, 10, velocity, 0.5f, 0.1f), 10) << "it stops at the target, however fast it came";
    EXPECT_EQ(velocity, 0);
}

TEST(MathTest, NoiseIsSmoothAndSpreadsOverItsRange) {
    // The extremes start at the opposite ends, so the final check fails unless samples really
    // reach both the low and the high quarter.
    float low = 1, high = 0;
    for (float x = -50; x < 50; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.37f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, x * 0.37f), 0.02);
        low = Min(low, value);
        high = Max(high, value);
    }
    EXPECT_TRUE(low >= 0 && low < 0.25f && high > 0.75f && high <= 1) << low << ".." << high;
}

TEST(SpaceTest, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // Roll takes right to up, pitch takes up to forward and yaw takes forward back to right. In
    // the reverse order the vector would end at left.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));
    EXPECT_NEAR(SignedAngle(Vector3::Forward, Vector3{-1, 1, 0}, Vector3::Up), -90, 1e-4);
    EXPECT_NEAR(SignedAngle(Vector2::Right, Vector2::Up), 90, 1e-4);
}

TEST(SpaceTest, EulerAnglesReadBackBetween0And360) {
    // Each pair holds the angles given and the angles read back. A pitch of 120 is the same
    // rotation as 60 with yaw and roll turned by 180. At a pitch of 90 or 270 yaw and roll turn
    // about the same axis, so roll reads 0 and yaw takes both: 50 - 20 = 30 looking down, 50 + 20
    // = 70 looking up.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
                                                 {{0, 200, 0}, {0, 200, 0}},   {{120, 0, 0}, {60, 180, 180}},
                                                 {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(Quaternion::Euler(given).EulerAngles(), read));
}

TEST(SpaceTest, LookingAndTurningCopeWithEveryDirection) {
    // Up is parallel to the usual up vector, and Back is opposite to Forward, so neither leaves a
    // unique axis to turn about.
    for (const Vector3 direction : {Vector3{1, 2, -3}.Normalized(), Vector3::Up, Vector3::Forward, Vector3::Back}) {
        EXPECT_TRUE(Near(Quaternion::LookRotation(direction) * Vector3::Forward, direction));
        EXPECT_TRUE(Near(Quaternion::FromTo(Vector3::Forward, direction) * Vector3::Forward, direction));
        // A level right vector means that the rotation adds no roll.
        EXPECT_NEAR((Quaternion::LookRotation(direction) * Vector3::Right).y, 0, 1e-5);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    // A vector this short has no dependable direction and counts as zero.
    EXPECT_EQ((Vector3::Up * 1e-5f).Normalized(), Vector3::Zero);
    EXPECT_EQ(Angle(Vector3::Zero, -Vector3::One), 0);
}

TEST(SpaceTest, BlendsClampAndTakeTheShortArc) {
    const Quaternion from = Quaternion::Euler(0, 350, 0), to = Quaternion::Euler(0, 30, 0);
    EXPECT_NEAR(Angle(from, to), 40, 1e-3);
    // The short arc from 350 to 30 crosses 0, so its middle is 10; the long way round would give
    // 190.
    EXPECT_NEAR(Slerp(from, to, 0.5f).EulerAngles().y, 10, 1e-3);
    EXPECT_NEAR(Lerp(from, to, 0.5f).EulerAngles().y, 10, 1e-3);
    EXPECT_NEAR(Slerp(from, to, 2).EulerAngles().y, 30, 1e-3);
    // Opposite vectors have no single middle direction, so Abs accepts left as well as right. The
    // length is blended too: halfway between 1 and 3 is 2.
    EXPECT_TRUE(Near(Abs(Slerp(Vector3::Forward, Vector3::Back * 3, 0.5f)), Vector3::Right * 2));
}

TEST(GeometryTest, BoundsTurnAndTouch) {
    // Scale comes first and doubles z: centre 2, extent 6. The yaw then turns z into x, and the
    // offset moves the centre to 10 + 2 = 12.
    const Bounds turned = Bounds{{0, 0, 1}, {1, 2, 3}}.Transformed({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    EXPECT_TRUE(Near(turned.Center, {12, 0, 0}));
    EXPECT_TRUE(Near(turned.Extents, {6, 2, 1}));

    const Bounds unit{Vector3::Zero, Vector3::One};
    EXPECT_TRUE(unit.Intersects({{2, 0, 0}, Vector3::One}));
    EXPECT_FALSE(unit.Intersects({{2.01f, 0, 0}, Vector3::One}));
}

TEST(CurveTest, IsHermiteAndHoldsItsEnds) {
    // The keys are given out of order on purpose. Halfway between them the value is 0.125 * 2 * 2
    // from the outgoing slope plus 0.5 * 1 from the later key, which makes 1.
    const Curve curve{{2, 1, 0, 0}, {0, 0, 0, 2}};
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(kInfinity), 1);
    EXPECT_EQ(curve.Evaluate(NAN), 0);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Through({{1, 10}, {3, 20}}).Evaluate(1.5f), 12.5f);
    // An infinite slope makes a step: the value 3 holds until the next key is reached.
    EXPECT_EQ((Curve{{0, 3, 0, kInfinity}, {1, 4}}).Evaluate(0.99f), 3);
}

TEST(CurveTest, WeightsCountOnlyOnWeightedSides) {
    CurveKey start{.OutWeight = 1};
    EXPECT_FLOAT_EQ((Curve{start, {1, 1}}).Evaluate(0.5f), 0.5f);
    start.WeightedOut = true;
    // With a weight of 1 the control points lie at times 0, 1, 2/3 and 1. Halfway along, the time
    // is 0.375 + 0.25 + 0.125 = 0.75, while the value is still 0.5.
    EXPECT_NEAR((Curve{start, {1, 1}}).Evaluate(0.75f), 0.5f, 1e-5);
}

TEST(CurveTest, ThroughPointsNeverOvershoots) {
    // The slope falls from 9 to about 0.11 at the second key, where a plain average of the two
    // would carry the curve above 1.
    const Curve curve = Curve::Through({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0.2f}});
    EXPECT_EQ(curve.Evaluate(0.1f), 0.9f);
    for (float time = 0; time < 0.99f; time += 0.01f) ASSERT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f));
}

TEST(RandomTest, ASeedFixesTheSequenceAndDropsTheScript) {
    Random::Script({0.25f});
    Random::Seed(0);
    // The top 24 of the 64 bits are used, which a float holds exactly.
    EXPECT_EQ(Random::Value(), 0xE220A8 * 0x1p-24f) << "SplitMix64 starts with E220A8397B1DCDAF";
}

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    // Each of the five calls below takes one number, even the empty range from 3 to 3. Were that
    // one to take none, the last call would get 0.5 instead of 1.
    Random::Script({0, 1, 0.5f, 0.5f, 1});
    EXPECT_EQ(Random::Range(2, 5), 2);
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 3);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

TEST(MeshDataTest, PrimitivesAreClosedFaceOutwardAndHaveTheirSize) {
    const struct {
        MeshData mesh;
        Vector3 size;
        float volume;
    } cases[] = {{MeshData::Box({1, 2, 3}, 4), {1, 2, 3}, 6},
                 {MeshData::Cylinder(1, 3), {2, 3, 2}, 3 * kPi},
                 {MeshData::Sphere(1), {2, 2, 2}, 4 * kPi / 3},
                 {MeshData::Capsule(1, 5), {2, 5, 2}, 3 * kPi + 4 * kPi / 3},
                 {MeshData::Plane({4, 6}, 2), {4, 0, 6}, 0}};
    for (const auto& [mesh, size, volume] : cases) {
        EXPECT_TRUE(Near(mesh.CalculateBounds().Size(), size));
        MeshData recalculated = mesh;
        recalculated.RecalculateNormals();
        float enclosed = 0;
        for (std::size_t i = 0; i < mesh.Triangles.size(); i += 3) {
            const int* corner = &mesh.Triangles[i];
            // Sums the signed volumes of the tetrahedra between the origin and each triangle.
            // Triangles that face inward would count negative, and a hole would spoil the sum. The
            // plane lies in y = 0, so its sum is exactly 0.
            enclosed += Dot(mesh.Vertices[corner[0]], Cross(mesh.Vertices[corner[1]], mesh.Vertices[corner[2]])) / 6;
            ASSERT_LT(Angle(mesh.Normals[*corner], recalculated.Normals[*corner]), 15);
        }
        // Flat facets enclose a little less than the round shape they stand for, hence the 4
        // percent.
        EXPECT_NEAR(enclosed, volume, volume * 0.04f);
    }
}

}  // namespace
}  // namespace platform
