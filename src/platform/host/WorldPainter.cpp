/*
 * Renders a frame's world in passes whose order matters: sun shadows, opaque meshes, sky,
 * transparent meshes, then effects. `Draw` first has `SortVisibleMeshes` fill the lists of meshes
 * and lamps in sight, and `DrawSurface` then takes each mesh, chooses its lamps and picks the
 * shader variant to match. The sorted lists hold pointers into the frame, so they are good only
 * while that frame is alive.
 */
#include "platform/host/WorldPainter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/host/WorldShaders.h"

namespace platform {
namespace {

constexpr int kMaxLampsPerMesh = 8;
// The fragment shader sizes `uLamps` by the same 3 and steps through it by 3, so both have to
// change together.
constexpr int kVectorsPerLamp = 3;

// Squaring undoes the square root at the end of the surface shader: 0.5 on screen is 0.25 of
// light. Alpha is dropped, so callers that need opacity pass it separately.
glm::vec3 Linear(Color color) {
    return ToGlm(color * color);
}

// The half size is given at one metre, so scaling it by the near distance gives the edges of the
// near plane.
glm::mat4 ViewProjection(const View& view) {
    const Vector2 half = view.HalfSizeAtOneMetre() * view.NearClip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, view.NearClip, view.FarClip) *
           glm::inverse(ToMatrix(view.Position, view.Rotation));
}

/// A box around all that a lamp can light.
Bounds ReachOf(const LampDraw& lamp) {
    // A sphere through the tip and the rim of a cone narrower than 120 degrees is smaller than its range.
    if (lamp.OuterCosine < 0.5f) return {lamp.Position, Vector3::One * lamp.Range};
    // The distance from tip to rim is the range, which puts the centre range / (2 * cosine) along
    // the axis. A range of 10 with a cosine of 0.8 gives a radius of 6.25 instead of 10.
    // `Direction` has to be of unit length.
    const float radius = lamp.Range / (2 * lamp.OuterCosine);
    return {lamp.Position + lamp.Direction * radius, Vector3::One * radius};
}

}  // namespace

WorldPainter::WorldPainter()
    : m_SurfacePrograms(std::string(kSurfaceOptions) + kSurfaceVertexShader,
                        std::string(kSurfaceOptions) + kAirCode + SunShadows::kShaderCode + kSurfaceFragmentShader),
      m_SkyProgram(kFullScreenVertexShader, std::string(kAirCode) + kSkyFragmentShader),
      m_EffectProgram(std::string(kAirCode) + kEffectVertexShader, kEffectFragmentShader) {
    // Locations 0, 1 and 2 match the inputs of `kEffectVertexShader`.
    glBindVertexArray(m_EffectLayout);
    glBindBuffer(GL_ARRAY_BUFFER, m_EffectVertices);
    SetAttribute(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, Position));
    SetAttribute(1, 2, sizeof(EffectVertex), offsetof(EffectVertex, Offset));
    SetAttribute(2, 4, sizeof(EffectVertex), offsetof(EffectVertex, Tint));
}

void WorldPainter::Draw(const RenderFrame& frame, const RenderTarget& target) {
    SortVisibleMeshes(frame);
    // The eye and the daylight may differ from the last frame, so every program needs its uniforms
    // again.
    m_PreparedPrograms.clear();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Comes before the surfaces, since `DrawSurface` applies the shadows to their programs.
    m_Shadows.Draw(frame, m_Meshes);

    target.Begin();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const SortedDraw& sorted : m_Opaque) DrawSurface(*sorted.Draw, frame);
    // From here on things are tested against the opaque depths but leave none of their own, so one
    // transparent layer does not hide another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    DrawSky(frame);

    // Whatever lies in front dims the glow that the target's alpha holds.
    glEnable(GL_BLEND);
    // Surface colours are not multiplied by their opacity, so the blend does it. An opacity of
    // 0.25 leaves 0.75 of the glow behind it.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    for (const SortedDraw& sorted : m_Transparent) DrawSurface(*sorted.Draw, frame);
    glDisable(GL_CULL_FACE);
    // Effect colours arrive already multiplied by their alpha. A tint with an alpha of 0 purely
    // adds light.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    DrawEffects(frame);

    glDisable(GL_BLEND);
    // `glClear` heeds the depth mask too: left off, the next clear would keep the old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    m_Meshes.KeepOnly(frame.Meshes);
}

void WorldPainter::SortVisibleMeshes(const RenderFrame& frame) {
    const Frustum frustum(*frame.Eye);
    const Vector3 eye = frame.Eye->Position;

    m_Opaque.clear();
    m_Transparent.clear();
    for (const MeshDraw& draw : frame.Meshes) {
        // A centre that is not a number would give a distance that cannot be ordered, which
        // sorting does not allow.
        if (!draw.WorldBounds.Center.IsFinite() || !frustum.Touches(draw.WorldBounds)) continue;
        // Measured to the far side, which puts the ground after what stands on it.
        const float distance = Distance(eye, draw.WorldBounds.Center) + draw.WorldBounds.Extents.Length();
        (draw.BaseColor.a < 1 ? m_Transparent : m_Opaque).push_back({distance, &draw});
    }
    // A crate 20 m away with extents of length 1 sorts at 21, ahead of a ground centred 5 m away
    // with extents of length 50, at 55. Being stable, the sort keeps the frame's order among
    // equals.
    std::ranges::stable_sort(m_Opaque, std::less(), &SortedDraw::Distance);
    std::ranges::stable_sort(m_Transparent, std::greater(), &SortedDraw::Distance);

    m_Lamps = frame.Lamps;
    std::erase_if(m_Lamps, [&frustum](const LampDraw& lamp) { return !frustum.Touches(ReachOf(lamp)); });
    // Nearness is to the eye and not to a mesh, so when a mesh has too many lamps, `ChooseLamps`
    // keeps those closest to the viewer.
    std::ranges::stable_sort(m_Lamps, {}, [eye](const LampDraw& lamp) { return Distance(eye, lamp.Position); });
}

// Relies on `m_Lamps` being culled and sorted for this frame. The result stays in `m_PackedLamps`
// until the next call, so it has to reach the shader before another mesh is handled.
int WorldPainter::ChooseLamps(const MeshDraw& draw) {
    m_PackedLamps.clear();
    int count = 0;
    for (const LampDraw& lamp : m_Lamps) {
        if (!ReachOf(lamp).Intersects(draw.WorldBounds)) continue;
        m_PackedLamps.emplace_back(ToGlm(lamp.Position), lamp.Range);
        m_PackedLamps.emplace_back(ToGlm(lamp.Direction), lamp.OuterCosine);
        m_PackedLamps.emplace_back(Linear(lamp.Tint) * lamp.Intensity, lamp.InnerCosine);
        if (++count == kMaxLampsPerMesh) break;
    }
    // Each count is a shader to compile in mid-game, so there are few, and black lamps fill the gap.
    const int padded = count == 0 ? 0 : count <= 2 ? 2 : count <= 4 ? 4 : kMaxLampsPerMesh;
    // Three lamps become four, and five become eight. A black lamp still runs through the shader's
    // sums: its range of 1 avoids a division by zero, and its outer cosine of -2 stays below the
    // inner -1, as `smoothstep` requires.
    for (; count < padded; ++count) {
        m_PackedLamps.insert(m_PackedLamps.end(), {{0, 0, 0, 1}, {0, 0, 0, -2}, {0, 0, 0, -1}});
    }
    return padded;
}

void WorldPainter::DrawSurface(const MeshDraw& draw, const RenderFrame& frame) {
    const int lamps = ChooseLamps(draw);
    // The arguments follow the order of `kSurfaceOptions`.
    ShaderProgram& program =
        m_SurfacePrograms.Use(m_Shadows.CascadeCount(), lamps, draw.CheckerSize > 0, draw.Gloss > 0);
    // A program keeps its uniforms between draws, so the frame's values are set once for each
    // variant in use.
    if (std::ranges::count(m_PreparedPrograms, &program) == 0) {
        m_PreparedPrograms.push_back(&program);
        SetFrameUniforms(program, frame);
        m_Shadows.Apply(program);
    }
    // The variant without lamps declares no `uLamps`.
    if (lamps > 0) program.Set("uLamps", m_PackedLamps.data(), lamps * kVectorsPerLamp);
    program.Set("uScale", ToGlm(draw.Scale))
        .Set("uBaseColor", glm::vec4(Linear(draw.BaseColor), draw.BaseColor.a))
        .Set("uEmission", Linear(draw.Emission))
        .Set("uGloss", draw.Gloss)
        .Set("uCheckerSize", draw.CheckerSize)
        .Set("uCheckerContrast", draw.CheckerContrast);
    m_Meshes.Draw(draw, program);
}

// Scaling by the lens before rotating turns a screen position from -1 to 1, with a depth of 1,
// into a ray through that pixel. The eye's position is left out, so the sky does not shift as the
// eye moves.
void WorldPainter::DrawSky(const RenderFrame& frame) {
    const Vector3 lens = ToVector3(frame.Eye->HalfSizeAtOneMetre(), 1);
    SetFrameUniforms(m_SkyProgram.Use(), frame);
    m_SkyProgram.Set("uPixelToDirection", glm::mat3(ToMatrix(Vector3::Zero, frame.Eye->Rotation, lens)));
    DrawFullScreen();
}

void WorldPainter::DrawEffects(const RenderFrame& frame) {
    if (frame.Effects.empty()) return;
    SetFrameUniforms(m_EffectProgram.Use(), frame);
    glBindVertexArray(m_EffectLayout);
    glBindBuffer(GL_ARRAY_BUFFER, m_EffectVertices);
    // Uploads the vertices as they are, three to a triangle, and draws them in the order of the
    // frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.Effects.size() * sizeof(EffectVertex)),
                 frame.Effects.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.Effects.size()));
}

// Expects a program that is in use. Sky and horizon are passed unsquared because the shaders mix
// them in as screen colours, while the sun and ambient light are summed as linear light. At
// exactly `FogDistance` the fog covers 0.55.
void WorldPainter::SetFrameUniforms(ShaderProgram& program, const RenderFrame& frame) const {
    const Daylight& day = frame.Day;
    program.Set("uViewProjection", ViewProjection(*frame.Eye))
        .Set("uEye", ToGlm(frame.Eye->Position))
        .Set("uToSun", ToGlm(day.ToSun))
        .Set("uSun", Linear(day.Sun))
        .Set("uAmbientAbove", Linear(day.AmbientAbove))
        .Set("uAmbientBelow", Linear(day.AmbientBelow))
        .Set("uSky", glm::vec3(ToGlm(day.Sky)))
        .Set("uHorizon", glm::vec3(ToGlm(day.Horizon)))
        .Set("uFogDensity", 1 / day.FogDistance);
}

}  // namespace platform
