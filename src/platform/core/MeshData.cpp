#include "platform/core/MeshData.h"

namespace platform {
namespace {

/// A point on the outline of a round shape: x is away from the axis, y along it.
struct ProfilePoint {
    Vector2 Position;
    Vector2 Normal;
};

/// Covers the mesh's last vertices with triangles. They lie in rows that run rightward and are stacked upward,
/// as seen from outside. Where a row shrinks to a point, the triangles without area are left out.
void StitchGrid(MeshData& mesh, int columns, int rows) {
    const auto addTriangle = [&mesh](int a, int b, int c) {
        const auto& at = mesh.Vertices;
        if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a]) mesh.Triangles.insert(mesh.Triangles.end(), {a, b, c});
    };
    const int first = static_cast<int>(mesh.Vertices.size()) - columns * rows;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int below = first + row * columns + column;
            const int above = below + columns;
            addTriangle(below, above, above + 1);
            addTriangle(below, above + 1, below + 1);
        }
    }
}

/// Adds the face of a box of the given size that looks along the axis `normal`.
void AddFace(MeshData& mesh, Vector3 size, Vector3 normal, int divisions) {
    divisions = Max(divisions, 1);
    const Vector3 up = normal.y == 0 ? Vector3::Up : Vector3::Forward;
    const Vector3 right = Cross(normal, up);
    const auto offset = [divisions](int line) { return float(2 * line - divisions) / float(divisions); };
    for (int row = 0; row <= divisions; ++row) {
        for (int column = 0; column <= divisions; ++column) {
            mesh.Vertices.push_back(Scale(normal + right * offset(column) + up * offset(row), size / 2));
            mesh.Normals.push_back(normal);
        }
    }
    StitchGrid(mesh, divisions + 1, divisions + 1);
}

/// Sweeps an outline, given from the bottom to the top, around the y axis.
MeshData Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    segments = Max(segments, 3);
    MeshData mesh;
    for (const ProfilePoint& point : profile) {
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle = 2 * kPi * float(segment % segments) / float(segments);
            const Vector3 outward{std::cos(angle), 0, std::sin(angle)};
            mesh.Vertices.push_back((outward * point.Position.x).WithY(point.Position.y));
            mesh.Normals.push_back((outward * point.Normal.x).WithY(point.Normal.y));
        }
    }
    StitchGrid(mesh, segments + 1, static_cast<int>(profile.size()));
    return mesh;
}

}  // namespace

MeshData MeshData::Box(Vector3 size, int divisions) {
    MeshData mesh;
    for (const Vector3 normal :
         {Vector3::Right, Vector3::Left, Vector3::Up, Vector3::Down, Vector3::Forward, Vector3::Back}) {
        AddFace(mesh, size, normal, divisions);
    }
    return mesh;
}

MeshData MeshData::Plane(Vector2 size, int divisions) {
    MeshData mesh;
    AddFace(mesh, {size.x, 0, size.y}, Vector3::Up, divisions);
    return mesh;
}

MeshData MeshData::Cylinder(float radius, float height, int segments) {
    const float top = height / 2;
    return Revolve({{{0, -top}, Vector2::Down},
                    {{radius, -top}, Vector2::Down},
                    {{radius, -top}, Vector2::Right},
                    {{radius, top}, Vector2::Right},
                    {{radius, top}, Vector2::Up},
                    {{0, top}, Vector2::Up}},
                   segments);
}

MeshData MeshData::Sphere(float radius, int segments) {
    return Capsule(radius, 2 * radius, segments);
}

MeshData MeshData::Capsule(float radius, float height, int segments) {
    const int rings = Max(segments / 4, 1);
    const Vector2 capCenter{0, Max(height / 2 - radius, 0)};
    const auto capPoint = [&](int ringFromPole, float side) {
        const auto sine = [rings](int ring) { return std::sin(kPi / 2 * float(ring) / float(rings)); };
        const Vector2 normal{sine(ringFromPole), side * sine(rings - ringFromPole)};
        return ProfilePoint{capCenter * side + normal * radius, normal};
    };
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= rings; ++ring) profile.push_back(capPoint(ring, -1));
    for (int ring = rings; ring >= 0; --ring) profile.push_back(capPoint(ring, 1));
    return Revolve(profile, segments);
}

void MeshData::RecalculateNormals() {
    Normals.assign(Vertices.size(), Vector3::Zero);
    for (std::size_t i = 0; i + 2 < Triangles.size(); i += 3) {
        const int a = Triangles[i], b = Triangles[i + 1], c = Triangles[i + 2];
        const Vector3 areaNormal = Cross(Vertices[b] - Vertices[a], Vertices[c] - Vertices[a]);
        for (const int corner : {a, b, c}) Normals[corner] += areaNormal;
    }
    for (Vector3& normal : Normals) {
        // Not Normalized(): the area of a fine triangle is below the length at which that gives up.
        const float length = normal.Length();
        normal = length > 0 ? normal / length : Vector3::Up;
    }
}

Bounds MeshData::CalculateBounds() const {
    if (Vertices.empty()) return {};
    Vector3 min = Vertices.front();
    Vector3 max = min;
    for (const Vector3 vertex : Vertices) {
        min = Min(min, vertex);
        max = Max(max, vertex);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace platform
