#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/ui/Sprite.h"

namespace platform {

/// Which part of a shape shows as its fill amount grows from 0 to 1.
enum class Fill {
    None,        ///< All of it, whatever the amount.
    Horizontal,  ///< From the left edge.
    Vertical,    ///< From the bottom edge.
    Radial,      ///< Clockwise round the centre, from the start angle.
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A rectangle of the UI as it lands on the screen, where it may be turned, scaled or seen in perspective.
struct DrawQuad {
    /// Bottom left, top left, top right, bottom right. x and y are pixels from the screen's bottom left;
    /// z is the depth in front of the camera on a world-space canvas, and 0 on an overlay.
    std::array<Vector3, 4> Corners;
    Vector2 Size;  ///< In the rectangle's own units, which radii, thicknesses and font sizes share.
};

struct DrawShape {
    Shape Form = Shape::Rectangle;
    float CornerRadius = 0;  ///< Of a rounded rectangle; at most half its shorter side.
    float Thickness = 0;     ///< Of a ring, inwards from its rim.
    Fill FillMode = Fill::None;
    float FillAmount = 1;      ///< 0..1
    float FillStartAngle = 0;  ///< Of a radial fill: degrees clockwise from up.
};

struct DrawText {
    std::string_view Text;  ///< UTF-8; lines end at '\n'. It may overflow its rectangle.
    float FontSize = 0;
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
};

/// Limits an item to the inside of a shape, or to everything but.
struct DrawMask {
    DrawQuad Quad;
    DrawShape Outline;
    bool ShowsOutside = false;
};

struct DrawItem {
    DrawQuad Quad;
    Color Tint;  ///< Alpha is not premultiplied.
    std::variant<DrawShape, DrawText> Content;
    std::optional<DrawMask> Mask;
};

/// The whole UI, back to front.
using DrawList = std::vector<DrawItem>;

/// Lays every canvas out and refills `list`. Its texts stay valid until the scene next changes.
void BuildDrawList(DrawList& list);

}  // namespace platform
