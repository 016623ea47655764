/*
 * Holds the GLSL sources that `WorldPainter` joins into its surface, sky and effect programs.
 * `kAirCode` goes ahead of the stages that call `Fog` or `SkyAt`, so that meshes, sky and effects
 * agree on the same air. Surfaces sum light in linear terms and take the square root just before
 * fog, whereas the sky works in screen colours throughout. Fog grows with the squared distance and
 * is complete at about 3.2 times the fog distance.
 */
#pragma once

namespace platform {

// Light adds up in linear terms. A square and a square root stand in for the screen's gamma: close enough, and
// far cheaper than a power. The alpha that these shaders write is not opacity but glow, which bloom picks up.

inline constexpr const char* kAirCode = R"(
uniform vec3 uEye, uToSun, uSun, uSky, uHorizon;
uniform float uFogDensity;

float Fog(float distanceSquared) {
    float depth = distanceSquared * uFogDensity * uFogDensity;
    return min(1.1 * depth / (depth + 1.0), 1.0);
}

vec3 SkyAt(float height) {
    float haze = 1.0 - max(height, 0.0);
    haze *= haze;
    return mix(uSky, uHorizon, haze * haze);
}
)";

// Has to precede both surface stages, whose `#if` lines test these names. The order is that of the
// arguments in `WorldPainter::DrawSurface`.
inline constexpr const char* kSurfaceOptions = R"(
#define CASCADES OPTION_A
#define LAMPS OPTION_B
#define CHECKERED OPTION_C
#define GLOSSY OPTION_D
)";

// `uModel` scales the normal once, so dividing by the squared scale first leaves it divided by the
// scale once, which keeps it upright on stretched meshes. The tiny addend keeps the division
// finite on an axis scaled to 0. The checker takes the two axes that lie in the face and
// multiplies by the scale, so its squares keep their size however the mesh is stretched.
inline constexpr const char* kSurfaceVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel, uViewProjection;
uniform vec3 uScale;
uniform float uCheckerSize;
out vec3 vPosition, vNormal;
out vec2 vChecker;

void main() {
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = normalize(mat3(uModel) * (aNormal / (uScale * uScale + 1e-12)));
#if CHECKERED
    vec3 facing = abs(aNormal);
    vec3 cell = aPosition * uScale / uCheckerSize;
    vChecker = facing.y >= max(facing.x, facing.z) ? cell.xz : facing.x > facing.z ? cell.zy : cell.xy;
#endif
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
})";

// Lights the surface, then applies checker, gloss and fog in that order. `Checker` takes the
// difference of a triangle wave across the pixel: inside a square each axis gives half the width,
// and 4 * 0.5 * 0.5 makes 1. A lamp at half its range gives a quarter of its light, before cone
// and angle. Reflection at full gloss rises from 0.04 seen head-on to 0.44 at a grazing angle, and
// the sky colour is squared to join the linear sum. An alpha below 1 is kept for blending, the
// same test by which `SortVisibleMeshes` splits the meshes.
inline constexpr const char* kSurfaceFragmentShader = R"(
uniform vec4 uBaseColor;
uniform vec3 uEmission, uAmbientAbove, uAmbientBelow;
uniform float uGloss, uCheckerContrast;
uniform mat3 uToSunSpace;
in vec3 vPosition, vNormal;
in vec2 vChecker;
out vec4 oColor;

// -1 or 1, averaged over the pixel so that it melts into 0 in the distance.
float Checker() {
    vec2 width = fwidth(vChecker) + 1e-3;
    vec2 wave = abs(fract((vChecker - 0.5 * width) * 0.5) - 0.5) - abs(fract((vChecker + 0.5 * width) * 0.5) - 0.5);
    return 4.0 * wave.x * wave.y / (width.x * width.y);
}

#if LAMPS > 0
uniform vec4 uLamps[LAMPS * 3];  // position and range, direction and outer cosine, colour and inner cosine

vec3 Lamplight(vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = uLamps[i].xyz - vPosition;
        float away = length(toLamp) + 1e-4;
        toLamp /= away;
        float near = max(1.0 - away / uLamps[i].w, 0.0);
        float cone = smoothstep(uLamps[i + 1].w, uLamps[i + 2].w, -dot(toLamp, uLamps[i + 1].xyz));
        // Wrapped a little, or head lamps would barely show on the road that they graze.
        light += uLamps[i + 2].rgb * (near * near * cone * max(dot(normal, toLamp) * 0.7 + 0.3, 0.0));
    }
    return light;
}
#endif

void main() {
    vec3 normal = normalize(vNormal);
    vec3 fromEye = vPosition - uEye;
    vec3 sun = uSun * Sunlight(uToSunSpace * vPosition, uToSunSpace * normal);
    float sunward = max(dot(normal, uToSun), 0.0);
    // A little more from one side keeps the walls of a box apart in the shade.
    vec3 ambient = mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) * (1.0 + 0.2 * normal.x * normal.x);
    vec3 light = ambient + sun * sunward;
#if LAMPS > 0
    light += Lamplight(normal);
#endif
    vec3 color = uBaseColor.rgb * light + uEmission;
#if CHECKERED
    color *= 1.0 + 2.0 * uCheckerContrast * Checker();
#endif
#if GLOSSY
    vec3 sight = normalize(fromEye);
    vec3 mirrored = reflect(sight, normal);
    float grazing = 1.0 + min(dot(sight, normal), 0.0);
    vec3 sky = SkyAt(mirrored.y) * clamp(mirrored.y * 4.0 + 1.0, 0.3, 1.0);
    float highlight = 1.0 / (1.0 + (1.0 - dot(mirrored, uToSun)) * 40.0);
    color = mix(color, sky * sky, uGloss * (0.04 + 0.4 * grazing * grazing * grazing * grazing));
    color += sun * (uGloss * highlight * highlight * min(sunward * 4.0, 1.0));
#endif
    color = mix(sqrt(color), uHorizon, Fog(dot(fromEye, fromEye)));
    // Blending needs the opacity; only what is opaque glows.
    oColor = vec4(color, uBaseColor.a < 1.0 ? uBaseColor.a : max(uEmission.r, max(uEmission.g, uEmission.b)));
})";

// The sun's disc reaches about 2 degrees from its centre, with a thin soft rim. Sun and halo fade
// out as the direction falls from 0.025 to 0 in height, so neither shows below the horizon. The
// alpha counts the disc alone, which leaves the halo out of the glow. The sun's colour is
// square-rooted because it is added to a screen colour.
inline constexpr const char* kSkyFragmentShader = R"(
uniform mat3 uPixelToDirection;
in vec2 vUv;
out vec4 oColor;

void main() {
    vec3 direction = normalize(uPixelToDirection * vec3(vUv * 2.0 - 1.0, 1.0));
    float offSun = 1.0 - dot(direction, uToSun);
    float disc = clamp((0.0006 - offSun) * 8000.0, 0.0, 1.0);
    float halo = 0.3 / (1.0 + offSun * 90.0);
    vec3 sun = sqrt(uSun) * ((disc + halo) * clamp(direction.y * 40.0, 0.0, 1.0));
    oColor = vec4(SkyAt(direction.y) + sun, sun.r * disc);
})";

// Fog scales all four channels of the tint, so a distant effect fades away instead of taking on
// the horizon's colour, and the colour stays multiplied by its alpha.
inline constexpr const char* kEffectVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aOffset;
layout(location = 2) in vec4 aTint;
uniform mat4 uViewProjection;
out vec2 vOffset;
out vec4 vTint;

void main() {
    vOffset = aOffset;
    vTint = aTint * (1.0 - Fog(dot(aPosition - uEye, aPosition - uEye)));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// Shapes each triangle's share into a soft round spot: full strength at offset 0, 0.5625 at a
// length of 0.5, and nothing from 1 outwards.
inline constexpr const char* kEffectFragmentShader = R"(
in vec2 vOffset;
in vec4 vTint;
out vec4 oColor;

void main() {
    float inside = max(1.0 - dot(vOffset, vOffset), 0.0);
    oColor = vTint * (inside * inside);
})";

}  // namespace platform
