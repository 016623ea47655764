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
    std::array<Vector3, 4> corners;
    Vector2 size;  ///< In the rectangle's own units, which radii, thicknesses and font sizes share.
};

struct DrawShape {
    Shape shape = Shape::Rectangle;
    float cornerRadius = 0;  ///< Of a rounded rectangle; at most half its shorter side.
    float thickness = 0;     ///< Of a ring, inwards from its rim.
    Fill fill = Fill::None;
    float fillAmount = 1;      ///< 0..1
    float fillStartAngle = 0;  ///< Of a radial fill: degrees clockwise from up.
};

struct DrawText {
    std::string_view text;  ///< UTF-8; lines end at '\n'. It may overflow its rectangle.
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
};

/// Limits an item to the inside of a shape, or to everything but.
struct DrawMask {
    DrawQuad quad;
    DrawShape shape;
    bool showsOutside = false;
};

struct DrawItem {
    DrawQuad quad;
    Color color;  ///< Alpha is not premultiplied.
    std::variant<DrawShape, DrawText> content;
    std::optional<DrawMask> mask;
};

/// The whole UI, back to front.
using DrawList = std::vector<DrawItem>;

/// Lays every canvas out and refills `list`. Its texts stay valid until the scene next changes.
void BuildDrawList(DrawList& list);

}  // namespace platform
