/*
 * Builds meshes from small JSON texts and checks their bounds, normals and refusal messages. Load
 * offers a text under a fresh name and fetches it through Assets, so the checks cover the whole
 * way from text to Mesh. Deformation is tried on a Copy, and the shared mesh must stay as it was.
 */
#include "platform/scene/Mesh.h"

#include "platform/scene/Assets.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

using support::Near;

class MeshTest : public support::EngineTest {
protected:
    Ref<Mesh> Load(std::string_view json) {
        const std::string name = Format("mesh{0}", m_Count++);
        Provide(name, json);
        return Assets::Load<Mesh>(name);
    }

    int m_Count = 0;
};

TEST_F(MeshTest, PrimitivesFillTheirBoxAndTheirNormalsFollowTheShape) {
    // Extents are half of Size: the box of 2 by 1 by 4 gives 1, 0.5 and 2, and its taper does not
    // shrink them. The cylinder's halves 1, 0.25, 1 become 0.25, 1, 1 because the quarter turn
    // about z swaps x and y.
    const std::pair<std::string_view, Bounds> cases[] = {
        {R"({"Primitive": "Box", "Size": [2, 1, 4], "Taper": [0.5, 0.2], "Center": [0, 3, 0]})",
         {{0, 3, 0}, {1, 0.5f, 2}}},
        {R"({"Primitive": "Cylinder", "Size": [2, 0.5, 2], "Rotation": [0, 0, 90]})", {{}, {0.25f, 1, 1}}},
        {R"({"Primitive": "Sphere", "Size": [2, 3, 4], "Divisions": 64})", {{}, {1, 1.5f, 2}}},
        {R"({"Primitive": "Capsule", "Size": [0.5, 2, 0.5], "Divisions": 64})", {{}, {0.25f, 1, 0.25f}}},
        {R"({"Primitive": "Plane", "Size": [8, 0, 6]})", {{}, {4, 0, 3}}},
    };
    for (const auto& [json, bounds] : cases) {
        SCOPED_TRACE(json);
        const Ref<Mesh> mesh = Load(json);
        EXPECT_TRUE(Near(mesh->LocalBounds().Center, bounds.Center));
        EXPECT_TRUE(Near(mesh->LocalBounds().Extents, bounds.Extents));
        MeshData fromTriangles = mesh->Data();
        fromTriangles.RecalculateNormals();
        for (const int i : fromTriangles.Triangles) {
            ASSERT_LT(Angle(mesh->Data().Normals[i], fromTriangles.Normals[i]), 10);
        }
    }
}

TEST_F(MeshTest, ACopyDeformsAloneAndTellsThatItChanged) {
    const Ref<Mesh> shared = Load(R"({"Vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "Triangles": [0, 1, 2]})");
    const std::shared_ptr<Mesh> copy = shared->Copy();
    // The first normal is the cross product of the edges (0, 4, 0) and (1, 0, 0), which is (0, 0,
    // -4) and points Back. The vector is built outside the lambda because its own allocation would
    // be counted there.
    const std::vector<Vector3> upright = {{0, 0, 0}, {0, 4, 0}, {1, 0, 0}};
    EXPECT_EQ(support::AllocationsDuring([&] {
                  copy->SetVertices(upright);
                  copy->RecalculateNormals();
              }),
              0u);
    EXPECT_GT(copy->Version(), shared->Version());
    EXPECT_EQ(copy->LocalBounds().Max().y, 4);
    EXPECT_TRUE(Near(copy->Data().Normals[0], Vector3::Back));
    EXPECT_TRUE(Near(shared->Data().Normals[0], Vector3::Up));
    EXPECT_THROW(copy->SetVertices({}), std::invalid_argument);
}

TEST_F(MeshTest, BadMeshesAreRefused) {
    // Two indices do not make a triangle, and index 7 needs eight vertices where there is one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({})", "either a \"Primitive\" or"},
        {R"({"Primitive": "Box", "Divisions": 100000})", "must be 1 to 256"},
        {R"({"Primitive": "Box", "Size": [1, -1, 1]})", "not negative"},
        {R"({"Vertices": [[0, 0, 0]], "Triangles": [0, 0]})", "three vertex indices"},
        {R"({"Vertices": [[0, 0, 0]], "Triangles": [0, 0, 7]})", "names vertex 7"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_NE(support::RefusalOf([&] { Load(json); }).find(message), std::string::npos) << json;
    }
}

}  // namespace
}  // namespace platform
