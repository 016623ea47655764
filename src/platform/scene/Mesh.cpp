/*
 * Turns a JSON recipe into vertices, normals and triangles, and keeps the bounds in step with
 * them. The recipe is read, checked and built in that order; building indexes the vertices without
 * testing, so Check has to come first. It makes either a scaled primitive or the listed triangles,
 * then rotates and moves the result. Meshes made from ready data join at Assign, and later changes
 * in place raise the version.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace platform {
namespace {

enum class MeshPrimitive { Box, Plane, Cylinder, Sphere, Capsule };

/// A mesh as content describes it.
struct MeshRecipe {
    static constexpr int kMostDivisions = 256;

    std::optional<MeshPrimitive> Primitive;
    Vector3 Size = Vector3::One;
    // Left empty, this lets each primitive use its own default: 20 segments for the round ones, 1
    // for a box or plane.
    std::optional<int> Divisions;
    Vector2 Taper = Vector2::One;
    std::vector<Vector3> Vertices;
    std::vector<int> Triangles;
    bool Smooth = false;
    Quaternion Rotation;
    Vector3 Center;
    std::vector<int> Slots;

    static void Describe(TypeBuilder<MeshRecipe>& type) {
        type.Field("Primitive", &MeshRecipe::Primitive)
            .Field("Size", &MeshRecipe::Size)
            .Field("Divisions", &MeshRecipe::Divisions)
            .Field("Taper", &MeshRecipe::Taper)
            .Field("Vertices", &MeshRecipe::Vertices)
            .Field("Triangles", &MeshRecipe::Triangles)
            .Field("Smooth", &MeshRecipe::Smooth)
            .Field("Rotation", &MeshRecipe::Rotation)
            .Field("Center", &MeshRecipe::Center)
            .Field("Slots", &MeshRecipe::Slots);
    }

    void Check(const Reader& reader) const {
        // The two sides are equal when both a primitive and vertices are given, or neither is.
        if (Primitive.has_value() == !Vertices.empty()) {
            reader.Fail("a mesh needs either a \"Primitive\" or \"Vertices\" and \"Triangles\"");
        }
        // Min works on each axis, so (1, -2, 1) gives (0, -2, 0) and is refused, while a size of
        // zero passes.
        if (!Size.IsFinite() || Min(Size, Vector3::Zero) != Vector3::Zero) {
            reader.Fail("\"Size\" must be finite and not negative");
        }
        if (!Center.IsFinite() || !Taper.IsFinite() || !std::ranges::all_of(Vertices, &Vector3::IsFinite)) {
            reader.Fail("the points of a mesh must be finite");
        }
        if (Divisions && (*Divisions < 1 || *Divisions > kMostDivisions)) {
            reader.Fail(Format("\"Divisions\" must be 1 to {0}", kMostDivisions));
        }
        if (!Primitive && (Triangles.empty() || Triangles.size() % 3 != 0)) {
            reader.Fail("\"Triangles\" needs three vertex indices for each triangle");
        }
        for (const int index : Triangles) {
            // For a primitive there are no vertices here, so any index at all is refused. The
            // signed size keeps the comparison free of unsigned conversion.
            if (index < 0 || index >= std::ssize(Vertices)) {
                reader.Fail(Format("\"Triangles\" names vertex {0}, but there are {1}", index, Vertices.size()));
            }
        }
        if (std::ranges::any_of(Slots, [](int count) { return count < 0; })) {
            reader.Fail("\"Slots\" must not be negative");
        }
    }

    MeshData Build() const {
        MeshData mesh = Primitive ? BuildPrimitive() : BuildTriangles();
        // Rotation turns the shape about its own origin before Center moves it. Normals are
        // directions and are only turned.
        for (Vector3& vertex : mesh.Vertices) vertex = Center + Rotation * vertex;
        for (Vector3& normal : mesh.Normals) normal = Rotation * normal;
        return mesh;
    }

    MeshData BuildPrimitive() const {
        MeshData mesh = PrimitiveOfUnitWidth();
        // A capsule is built with its final proportions, so its height must not be scaled twice. A
        // size of (2, 6, 2) gives a unit-wide capsule of height 3, and doubling every axis makes
        // it 6 high with round caps.
        const Vector3 scale = Primitive == MeshPrimitive::Capsule ? Size.WithY(Size.x) : Size;
        const Vector2 narrowing = Vector2::One - Taper;
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            Vector3 &vertex = mesh.Vertices[i], &normal = mesh.Normals[i];
            // The width goes from 1 at y = -0.5 to Taper at y = 0.5. With a taper of 0.5 the
            // middle is 0.75 wide. The clamp holds the width steady beyond that range, which a
            // capsule can exceed.
            const Vector2 width = Vector2::One - narrowing * Clamp01(vertex.y + 0.5f);
            // A normal is the cross product of two tangents, so it follows from where the shape's own axes go.
            const Vector3 right = Vector3::Right * scale.x;
            // The height axis leans inwards as the shape narrows: at unit scale, x = 0.5 and Taper
            // (0.5, 1) give (-0.25, 1, 0).
            const Vector3 up = Scale({-narrowing.x * vertex.x, 1, -narrowing.y * vertex.z}, scale);
            const Vector3 forward = Vector3::Forward * scale.z;
            const Vector3 turned =
                Cross(up, forward) * normal.x + Cross(forward, right) * normal.y + Cross(right, up) * normal.z;
            // A size of zero can make this vanish; the old normal then stays, and nothing is
            // divided by zero.
            if (turned.Length() > 0) normal = turned / turned.Length();
            // The vertex changes last, because the width and the tangents are worked out from its
            // unit position.
            vertex = Scale(vertex, Scale(scale, {width.x, 1, width.y}));
        }
        return mesh;
    }

    MeshData PrimitiveOfUnitWidth() const {
        const int segments = Divisions.value_or(20);
        switch (*Primitive) {
            case MeshPrimitive::Plane: return MeshData::Plane(Vector2::One, Divisions.value_or(1));
            case MeshPrimitive::Cylinder: return MeshData::Cylinder(0.5f, 1, segments);
            case MeshPrimitive::Sphere: return MeshData::Sphere(0.5f, segments);
            // The lower bound keeps the division valid when the width is zero.
            case MeshPrimitive::Capsule: return MeshData::Capsule(0.5f, Size.y / Max(Size.x, 1e-3f), segments);
            default: return MeshData::Box(Vector3::One, Divisions.value_or(1));
        }
    }

    MeshData BuildTriangles() const {
        MeshData mesh{Vertices, {}, Triangles};
        // Flat shading needs a separate vertex for each corner, so that triangles share no
        // normals. A cube of 8 vertices and 12 triangles becomes 36 vertices with indices 0 to 35.
        if (!Smooth) {
            mesh.Vertices.clear();
            for (int& index : mesh.Triangles) {
                mesh.Vertices.push_back(Vertices[index]);
                index = static_cast<int>(mesh.Vertices.size()) - 1;
            }
        }
        mesh.RecalculateNormals();
        return mesh;
    }
};

}  // namespace

Mesh::Mesh(MeshData data) {
    Assign(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    const std::shared_ptr<Mesh> copy = New<Mesh>(m_Data);
    // The slots are not part of the data given to the constructor. The name is not carried over.
    copy->m_Slots = m_Slots;
    return copy;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    // Triangles and normals stay as they are, so the count must match. Call RecalculateNormals
    // afterwards if the surface has turned.
    if (vertices.size() != m_Data.Vertices.size()) {
        throw std::invalid_argument(
            Format("The mesh has {0} vertices, not {1}", m_Data.Vertices.size(), vertices.size()));
    }
    m_Data.Vertices = vertices;
    m_Bounds = m_Data.CalculateBounds();
    ++m_Version;
}

void Mesh::RecalculateNormals() {
    m_Data.RecalculateNormals();
    ++m_Version;
}

Json Mesh::ToReference() const {
    if (!Name().empty()) return DataAsset::ToReference();
    // Smooth keeps the stored vertices as they are when this is read again. Normals are not
    // written; reading works them out anew.
    return Json::Object({{"type", "Mesh"},
                         {"Vertices", ToJson(m_Data.Vertices)},
                         {"Triangles", ToJson(m_Data.Triangles)},
                         {"Smooth", true},
                         {"Slots", ToJson(m_Slots)}});
}

void Mesh::ReadDocument(const Json& json, Reader& reader) {
    MeshRecipe recipe;
    reader.Read(recipe, json);
    recipe.Check(reader);
    Assign(recipe.Build());
    m_Slots = recipe.Slots;
}

void Mesh::Assign(MeshData data) {
    m_Data = std::move(data);
    // Normals that come with the data are kept if there is one for each vertex; otherwise they are
    // calculated.
    if (m_Data.Normals.size() != m_Data.Vertices.size()) m_Data.RecalculateNormals();
    m_Bounds = m_Data.CalculateBounds();
}

}  // namespace platform
