/*
 * Checks the small helpers for numbers, transforms and vectors, and the strictness with which
 * settings are read at the start. The helpers are called directly with values at the edges of
 * their ranges, while the settings tests supply a file with a misspelt field and restart the
 * engine to collect its refusal.
 */
#include "vehicles/support/Extensions.h"

#include "vehicles/VehicleTest.h"

namespace vehicles {
namespace {

using ExtensionsTest = support::EngineTest;

TEST_F(ExtensionsTest, AMistakeInTheSettingsOrInATemplateThatTheyNameStopsTheStart) {
    Provide("templates/main-camera", R"({"components": [{"type": "Camera", "NearClips": 0.15}]})");
    // The refusal names the file, the path to the field inside it and the nearest known name.
    EXPECT_EQ(support::RefusalOf([&] { Restart(); }),
              R"(templates/main-camera.json: components[0]: unknown field "NearClips" (did you mean "NearClip"?))");

    Provide("Settings", R"({"GameSettings": {}, "ResourcesSettings": {"DefaultGroundDetectio": null}})");
    EXPECT_EQ(support::RefusalOf([&] { Restart(); }),
              R"(Settings.json: ResourcesSettings: unknown field "DefaultGroundDetectio" )"
              R"((did you mean "DefaultGroundDetection"?))");
}

TEST_F(ExtensionsTest, WholeNumbersWrapWithTheirUpperEndAndFloatsWithout) {
    for (const auto& [value, low, high, wrapped] :
         {std::array{5, 0, 4, 0}, {-1, 0, 4, 4}, {3, 0, 0, 0}, {-7, 2, 4, 2}, {INT32_MAX, -1, 1, 1}}) {
        // With both ends included, 0 to 4 holds five values, so 5 becomes 0 and -1 becomes 4.
        // INT32_MAX with a low end of -1 would overflow if the offset were worked out in 32 bits.
        EXPECT_EQ(MathExtentions::Repeat(value, low, high), wrapped) << value;
    }
    // For floats the upper end is the lower one again: 1 gives 0, and -190 moves up by a full 360
    // to 170.
    EXPECT_EQ(MathExtentions::Repeat(1.0f, 0.0f, 1.0f), 0);
    EXPECT_EQ(MathExtentions::Repeat(-190.0f, -180.0f, 180.0f), 170);
}

TEST_F(ExtensionsTest, BytesRoundTrip) {
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(MathExtentions::ToByte(MathExtentions::ToFloat(byte)), byte);
        EXPECT_EQ(MathExtentions::ToByte01(MathExtentions::ToFloat01(byte)), byte);
    }
    EXPECT_EQ(MathExtentions::ToByte(1), 255);
    // 0.5 * 255 is 127.5, which must round up, not be cut off.
    EXPECT_EQ(MathExtentions::ToByte01(0.5f), 128);
}

TEST_F(ExtensionsTest, AncestorsDoNotIncludeTheObjectItself) {
    const auto top = SpawnWith<DamageableObject>();
    const auto middle = SceneObject::Create("Middle", top->Owner());
    const auto leaf = SceneObject::Create("Leaf", middle);
    middle->AddComponent<DamageableObject>();
    EXPECT_TRUE(TransformExtensions::CheckParent(*leaf, top->Owner()));
    EXPECT_FALSE(TransformExtensions::CheckParent(*leaf, *leaf));
    // Skips the nearer match in the middle and goes on to the highest one.
    EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<DamageableObject>(*leaf), top);
    // The top object has the component itself, but the search begins with its parent.
    EXPECT_FALSE(TransformExtensions::GetTopmostParentComponent<DamageableObject>(top->Owner()));
}

TEST_F(ExtensionsTest, TheSmoothFollowerTakesTheSamePathAtAnyFrameRate) {
    using VectorExtentions::SuperSmoothLerp;
    const Vector3 start{0, 3, 0}, half{1, 0, 0}, end{2, 0, 0};
    // The target covers the same path in two halves, with the first half's end passed on as the
    // previous target of the second.
    const Vector3 inTwoSteps = SuperSmoothLerp(SuperSmoothLerp(start, {}, half, 0.5f, 2), half, end, 0.5f, 2);
    EXPECT_TRUE(Near(inTwoSteps, SuperSmoothLerp(start, {}, end, 1, 2)));
    // The target stays at height 0, which leaves plain exponential decay: at speed 2 for one
    // second, 3 * exp(-2) is about 0.41.
    EXPECT_NEAR(inTwoSteps.y, 3 * std::exp(-2.0f), 1e-4f);
}

}  // namespace
}  // namespace vehicles
