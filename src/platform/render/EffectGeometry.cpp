/*
 * Appends trails and particles to one triangle list, with their light already in the vertex
 * colours. Trails go in first, in the order in which they were enabled; particles from all systems
 * are gathered as puffs, sorted by depth and added after them. Both end up in AddQuad as pairs of
 * rungs.
 */
#include "platform/render/EffectGeometry.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace platform {
namespace {

/// Where two corners of a quad lie: either side of a point.
struct Rung {
    Vector3 Middle;
    Vector3 HalfWidth;
    // The offset at the right-hand corner; AddQuad flips its x for the left one and keeps its y.
    Vector2 RightOffset;
    Color Tint;
};

struct Puff {
    float Depth;
    Vector3 Position;
    float Radius;
    Color Tint;
};

// Two triangles that share the diagonal from the left of `from` to the right of `to`.
void AddQuad(std::vector<EffectVertex>& vertices, const Rung& from, const Rung& to) {
    const auto corner = [](const Rung& rung, float side) {
        return EffectVertex{rung.Middle + rung.HalfWidth * side, Scale(rung.RightOffset, {side, 1}), rung.Tint};
    };
    vertices.insert(vertices.end(), {corner(from, -1), corner(to, -1), corner(to, 1), corner(from, -1), corner(to, 1),
                                     corner(from, 1)});
}

/// Effects have no normals, so all get the same mix of sun and sky.
Color EffectLight(const Daylight& day) {
    // Light is added as squares and the root taken afterwards: ambient 0.5 and sun 0.5 give the
    // root of 0.25 + 0.15, about 0.63, rather than 0.8.
    const Color squared = day.AmbientAbove * day.AmbientAbove + day.Sun * day.Sun * 0.6f;
    return {std::sqrt(squared.r), std::sqrt(squared.g), std::sqrt(squared.b)};
}

// Premultiplies: an alpha of 0.5 at a share of 0.5 scales red, green and blue by 0.25 and leaves
// an alpha of 0.25.
Color Faded(Color color, float share) {
    return color.WithAlpha(1) * (color.a * share);
}

void AddTrail(std::vector<EffectVertex>& vertices, const TrailRenderer& trail, const View& eye, const Frustum& sight,
              Color light) {
    const std::vector<TrailRenderer::Point>& points = trail.Points();
    const auto rungAt = [&](std::size_t i) {
        const Vector3 at = points[i].Position;
        // The direction runs from the previous point to the next, so adjoining quads get the same
        // rung and the ribbon has no gaps at bends. The clamps stand in for the missing neighbour
        // at either end, and Max comes before the subtraction because an unsigned 0 - 1 would
        // wrap.
        const Vector3 along = points[Min(i + 1, points.size() - 1)].Position - points[Max(i, 1u) - 1].Position;
        const Vector3 across = Cross(trail.LiesFlat ? Vector3::Up : eye.Position - at, along).Normalized();
        // Fading starts at half the lifetime: with 4 s, an age of 2 gives 1, 3 gives 0.5 and 4
        // gives 0. The first point is clear at any age, so that end never shows a hard edge.
        const float share = i == 0 ? 0 : InverseLerp(trail.Lifetime, trail.Lifetime / 2, Time::Now() - points[i].Time);
        // An offset short of 1 leaves the ribbon firm edges.
        return Rung{at, across * (trail.Width / 2), {0.65f, 0}, Faded(trail.Tint * light, share)};
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The box is centred on point i and reaches a whole segment each way, so it holds point i
        // - 1 whichever way the trail runs.
        const Vector3 reach = Abs(points[i].Position - points[i - 1].Position) + Vector3::One * trail.Width;
        if (sight.Touches({points[i].Position, reach})) AddQuad(vertices, rungAt(i - 1), rungAt(i));
    }
}

void AddPuffs(std::vector<Puff>& puffs, const ParticleSystem& system, const View& eye, const Frustum& sight,
              Color light) {
    const Vector3 ahead = eye.Rotation * Vector3::Forward;
    for (const Particle& particle : system.Particles()) {
        const float life = particle.Age / particle.Lifetime;
        const float radius = particle.StartSize / 2 * Lerp(1, system.Growth, life);
        const float depth = Dot(particle.Position - eye.Position, ahead);
        // A puff melts away before it fills the screen, where it would blind the player and cost the most to draw.
        const float share = (1 - life * life) * InverseLerp(2 * radius, 4 * radius, depth);
        // Written as a negation so that a share that is not a number is dropped too. What passes
        // is more than two radii deep, which AddEffectGeometry relies on when it divides by the
        // depth.
        if (!(share > 0) || !sight.Touches({particle.Position, Vector3::One * radius})) continue;
        // With premultiplied colours, an alpha of 0 adds light without hiding what is behind. A
        // glowing puff also ignores the daylight.
        const Color tint =
            system.Glows ? Faded(particle.StartColor, share).WithAlpha(0) : Faded(particle.StartColor * light, share);
        puffs.push_back({depth, particle.Position, radius, tint});
    }
}

}  // namespace

void AddEffectGeometry(std::vector<EffectVertex>& vertices, const View& eye, const Daylight& day) {
    const Frustum sight(eye);
    const Color light = EffectLight(day);
    TrailRenderer::ForEachEnabled([&](const TrailRenderer& trail) { AddTrail(vertices, trail, eye, sight, light); });

    std::vector<Puff> puffs;
    ParticleSystem::ForEachEnabled([&](const ParticleSystem& system) { AddPuffs(puffs, system, eye, sight, light); });
    // Farthest first, as blending needs. A stable sort keeps puffs of equal depth in the same
    // order, so they don't swap from frame to frame.
    std::ranges::stable_sort(puffs, std::greater(), &Puff::Depth);
    for (const Puff& puff : puffs) {
        // Drawn nearer and smaller to match: it looks the same, but the ground no longer cuts it in half.
        const float nearer = 1 - puff.Radius / puff.Depth;
        const Vector3 middle = Lerp(eye.Position, puff.Position, nearer);
        const Vector3 right = eye.Rotation * Vector3::Right * (puff.Radius * nearer);
        const Vector3 up = eye.Rotation * Vector3::Up * (puff.Radius * nearer);
        AddQuad(vertices, {middle - up, right, {1, -1}, puff.Tint}, {middle + up, right, {1, 1}, puff.Tint});
    }
}

}  // namespace platform
