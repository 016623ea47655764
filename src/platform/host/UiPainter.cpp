/*
 * Draws shapes and texts as rectangles whose pixels the fragment shader fills in, from the
 * distance to an outline or from a text texture. Draw goes through the list in order and picks
 * DrawContent by the type of the content. UseProgram chooses the shader variant and sets what both
 * kinds share, then DrawArea sends the four corners. ToScreen's matrix takes a rectangle's units
 * to pixels, and its inverse takes pixels into a mask.
 */
#include "platform/host/UiPainter.h"

#include <algorithm>

namespace platform {
namespace {

// Values of the shaders' shape options, beside those of Shape.
constexpr int kNoMask = -1;
constexpr int kText = -2;

constexpr int kLargestFont = 200;  // pixels; larger text is stretched

// gl_VertexID 0 to 3 gives the corners (0, 0), (1, 0), (0, 1) and (1, 1), so no vertex data is
// needed. `screen` is the pixel times its depth: pixel 480 of 1920 at depth 2 comes in as 960, 960
// / 1920 * 2 - 2 is -1, and the division by w = 2 gives -0.5.
constexpr const char* kVertexShader = R"(
uniform mat3 uToScreen, uScreenToMask;
uniform vec4 uArea;
uniform vec2 uScreenSize;
out vec2 vPoint, vUv;
out vec3 vMaskPoint;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vUv = vec2(corner.x, 1.0 - corner.y);
    vPoint = uArea.xy + corner * uArea.zw;
    vec3 screen = uToScreen * vec3(vPoint, 1.0);
    vMaskPoint = uScreenToMask * screen;
    gl_Position = vec4(screen.xy / uScreenSize * 2.0 - screen.z, 0.0, screen.z);
})";

// Coverage makes a soft edge one pixel wide: 0.5 on the outline, 1 from half a pixel inside, 0
// from half a pixel outside. The larger of two distances intersects two areas, which is how a fill
// cuts a shape: an amount of 0.25 puts the front at -0.5 of the half width, so the left quarter
// remains. A mask multiplies the alpha by its coverage, or by 1 minus that when it shows its
// outside.
constexpr const char* kFragmentShader = R"(
const int kShape = OPTION_A, kFill = OPTION_B, kMaskShape = OPTION_C, kMaskFill = OPTION_D;
const int kText = -2, kNoMask = -1, kRounded = 1, kCircle = 2, kRing = 3, kTriangle = 4, kArrow = 5;
const int kHorizontal = 1, kVertical = 2, kRadial = 3;

uniform vec4 uColor;
uniform vec4 uShape[2], uMask[2];  // half size, corner radius, thickness; fill amount, start angle
uniform float uMaskShowsOutside;
uniform sampler2D uText;
in vec2 vPoint, vUv;
in vec3 vMaskPoint;
out vec4 oColor;

// Each of these is the distance from the edge, negative inside, of a point given from the shape's centre.
float Box(vec2 point, vec2 extents) { return max(abs(point.x) - extents.x, abs(point.y) - extents.y); }

float RoundedBox(vec2 point, vec2 extents, float radius) {
    vec2 corner = abs(point) - extents + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

float Ellipse(vec2 point, vec2 extents) {
    float ratio = length(point / extents);
    return ratio * (ratio - 1.0) / max(length(point / (extents * extents)), 1e-9) - step(ratio, 1e-3) * extents.x;
}

float Triangle(vec2 point, vec2 extents) {
    float slope = dot(vec2(abs(point.x), point.y - extents.y), normalize(vec2(2.0 * extents.y, extents.x)));
    return max(slope, -point.y - extents.y);
}

float Arrow(vec2 point, vec2 extents) {
    float head = Triangle(point - vec2(0.0, extents.y * 0.5), extents * vec2(1.0, 0.5));
    return min(head, Box(point + vec2(0.0, extents.y * 0.4), extents * vec2(0.4, 0.6)));
}

float Outline(int shape, vec2 point, vec4 size) {
    if (shape == kRounded) return RoundedBox(point, size.xy, size.z);
    if (shape == kCircle) return Ellipse(point, size.xy);
    if (shape == kRing) return abs(Ellipse(point, size.xy) + size.w * 0.5) - size.w * 0.5;
    if (shape == kTriangle) return Triangle(point, size.xy);
    if (shape == kArrow) return Arrow(point, size.xy);
    return Box(point, size.xy);
}

float Sector(vec2 point, float turns, float startAngle) {
    float halfAngle = turns * 3.14159265, middle = startAngle + halfAngle;
    vec2 turned = vec2(abs(dot(point, vec2(cos(middle), -sin(middle)))), dot(point, vec2(sin(middle), cos(middle))));
    vec2 edge = vec2(sin(halfAngle), cos(halfAngle));
    return distance(turned, edge * max(dot(turned, edge), 0.0)) * sign(turned.x * edge.y - turned.y * edge.x);
}

float Coverage(int shape, int fill, vec2 point, vec4 size, vec4 filling) {
    float away = Outline(shape, point, size);
    vec2 front = point - size.xy * (2.0 * filling.x - 1.0);
    if (fill == kHorizontal) away = max(away, front.x);
    if (fill == kVertical) away = max(away, front.y);
    if (fill == kRadial) away = max(away, Sector(point, filling.x, filling.y));
    float pixel = sqrt(abs(determinant(mat2(dFdx(point), dFdy(point)))));
    return clamp(0.5 - away / pixel, 0.0, 1.0);
}

void main() {
    float alpha = kShape == kText ? texture(uText, vUv).r : Coverage(kShape, kFill, vPoint, uShape[0], uShape[1]);
    if (kMaskShape != kNoMask) {
        float inside = Coverage(kMaskShape, kMaskFill, vMaskPoint.xy / vMaskPoint.z, uMask[0], uMask[1]);
        alpha *= abs(uMaskShowsOutside - inside);
    }
    oColor = vec4(uColor.rgb, uColor.a * alpha);
})";

/// From the rectangle's own units, measured from its centre, to pixels multiplied by depth, and the depth.
glm::mat3 ToScreen(const DrawQuad& quad) {
    // A corner with a z of 0 has no perspective and counts as depth 1.
    const auto corner = [&quad](int index) {
        const Vector3 at = quad.Corners[index];
        return glm::vec3(at.x, at.y, 1) * (at.z == 0 ? 1 : at.z);
    };
    // A text may hang on a rectangle of no size, which tells nothing of its scale.
    const glm::vec3 right = quad.Size.x != 0 ? (corner(3) - corner(0)) / quad.Size.x : glm::vec3(1, 0, 0);
    // Corners run from bottom left by top left and top right to bottom right. A rectangle of 200
    // by 100 units from pixel (100, 100) to (500, 300) gives right = (2, 0, 0), up = (0, 2, 0) and
    // the centre (300, 200, 1).
    const glm::vec3 up = quad.Size.y != 0 ? (corner(1) - corner(0)) / quad.Size.y : glm::vec3(0, 1, 0);
    return {right, up, (corner(0) + corner(2)) / 2.0f};
}

/// At the rectangle's centre, along its x and y.
glm::vec2 PixelsPerUnit(const glm::mat3& toScreen) {
    return glm::vec2(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1]))) / Abs(toScreen[2].z);
}

/// A full shape has no front to its fill, which would show as a hairline.
Fill FillOf(const DrawShape& shape) {
    return shape.FillAmount < 1 ? shape.FillMode : Fill::None;
}

void SetShape(ShaderProgram& program, const char* name, const DrawQuad& quad, const DrawShape& shape) {
    // Half the size, because the shader measures points from the centre.
    const glm::vec4 packed[] = {{ToGlm(quad.Size / 2), shape.CornerRadius, shape.Thickness},
                                {shape.FillAmount, shape.FillStartAngle * kDegToRad, 0, 0}};
    program.Set(name, packed, 2);
}

void DrawArea(ShaderProgram& program, glm::vec2 bottomLeft, glm::vec2 size) {
    program.Set("uArea", glm::vec4(bottomLeft, size));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

/// Moves a point of an upright rectangle onto the nearest pixel corner, where a texel covers exactly one pixel.
glm::vec2 SnapToPixel(glm::vec2 point, const glm::mat3& toScreen) {
    if (Abs(toScreen[0].y) > 1e-4f || toScreen[2].z != 1) return point;
    const glm::vec2 pixel = toScreen * glm::vec3(point, 1);
    // The shift is found in pixels and divided by the scale: at 2 pixels per unit, 100.6 goes to
    // 101 by moving 0.2 units.
    return point + (glm::round(pixel) - pixel) / glm::vec2(toScreen[0].x, toScreen[1].y);
}

}  // namespace

UiPainter::UiPainter() : m_Programs(kVertexShader, kFragmentShader) {}

void UiPainter::Draw(const DrawList& list, const RenderTarget& target) {
    target.Begin();
    m_ScreenSize = target.Size();
    glBindVertexArray(0);
    glEnable(GL_BLEND);
    // Colours blend by alpha, while the target's own alpha stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const DrawItem& item : list) {
        // A fully transparent item is skipped, so its text is not marked as used either.
        if (item.Tint.a > 0) std::visit([&](const auto& content) { DrawContent(item, content); }, item.Content);
    }
    glDisable(GL_BLEND);
    m_Texts.EndFrame();
}

ShaderProgram& UiPainter::UseProgram(const DrawItem& item, int shape, Fill fill) {
    const int maskShape = item.Mask ? int(item.Mask->Outline.Form) : kNoMask;
    const Fill maskFill = item.Mask ? FillOf(item.Mask->Outline) : Fill::None;
    ShaderProgram& program = m_Programs.Use(shape, int(fill), maskShape, int(maskFill));
    program.Set("uToScreen", ToScreen(item.Quad)).Set("uScreenSize", m_ScreenSize).Set("uColor", ToGlm(item.Tint));
    if (item.Mask) {
        SetShape(program, "uMask", item.Mask->Quad, item.Mask->Outline);
        // A pixel goes straight into the mask's units, so item and mask may be turned differently.
        program.Set("uScreenToMask", glm::inverse(ToScreen(item.Mask->Quad)))
            .Set("uMaskShowsOutside", item.Mask->ShowsOutside ? 1.0f : 0.0f);
    }
    return program;
}

void UiPainter::DrawContent(const DrawItem& item, const DrawShape& shape) {
    // The shader divides by the half size of an ellipse, so a size of 0 must not get there. The
    // amount counts just for a shape that has a fill mode.
    if (item.Quad.Size.x <= 0 || item.Quad.Size.y <= 0 || (shape.FillMode != Fill::None && shape.FillAmount <= 0)) {
        return;
    }
    ShaderProgram& program = UseProgram(item, int(shape.Form), FillOf(shape));
    SetShape(program, "uShape", item.Quad, shape);

    // One pixel more all round leaves room for the soft edge.
    const glm::vec2 extents = ToGlm(item.Quad.Size / 2) + 1.0f / PixelsPerUnit(ToScreen(item.Quad));
    // The area grows but uShape keeps the true size: 200 by 100 units at 2 pixels per unit is
    // drawn as 201 by 101.
    DrawArea(program, -extents, extents * 2.0f);
}

void UiPainter::DrawContent(const DrawItem& item, const DrawText& text) {
    const glm::mat3 toScreen = ToScreen(item.Quad);
    const float pixelsPerUnit = PixelsPerUnit(toScreen).y;
    const int wantedSize = RoundToInt(text.FontSize * pixelsPerUnit);
    if (wantedSize < 2) return;
    const int pixelSize = Min(wantedSize, kLargestFont);
    // Above the limit the texture is stretched: a wanted 300 is rasterized at 200, so a texel
    // covers 1.5 pixels, or 0.75 units at 2 pixels per unit.
    const float unitsPerTexel = float(wantedSize) / float(pixelSize) / pixelsPerUnit;

    // 0 at the left or top, 1 at the right or bottom.
    const glm::vec2 alignment = glm::vec2(int(text.Alignment) % 3, int(text.Alignment) / 3) / 2.0f;
    const Vector2 box = item.Quad.Size;
    const float lineHeight = float(m_Texts.LineHeight(pixelSize, text.Bold)) * unitsPerTexel;
    const float blockHeight = lineHeight * float(std::ranges::count(text.Text, '\n') + 1);
    // y points up from the centre. In a box 100 high, a block of 40 in the middle has its top at
    // 50 - 60 * 0.5 = 20 and ends at -20.
    float top = box.y / 2 - (box.y - blockHeight) * alignment.y;

    ShaderProgram& program = UseProgram(item, kText, Fill::None);
    for (std::size_t start = 0; start < text.Text.size(); top -= lineHeight) {
        // For the last line find returns npos, and substr cuts the length down to what is left;
        // the step after it then passes the end and stops the loop.
        const std::string_view line = text.Text.substr(start, text.Text.find('\n', start) - start);
        start += line.size() + 1;
        const GlTexture* const image = m_Texts.Line(line, pixelSize, text.Bold);
        // An empty line has no image, yet the loop's step still moves down by its height.
        if (!image) continue;
        image->Bind();
        const glm::vec2 size = glm::vec2(image->Size()) * unitsPerTexel;
        DrawArea(program, SnapToPixel({-box.x / 2 + (box.x - size.x) * alignment.x, top - size.y}, toScreen), size);
    }
}

}  // namespace platform
