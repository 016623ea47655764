#pragma once

#include "platform/core/Color.h"

namespace platform {

template <class T>
class TypeBuilder;

/// The built-in pictures. Each is stretched over the rectangle that shows it.
enum class Shape {
    Rectangle,
    RoundedRectangle,
    Circle,
    Ring,
    Triangle,  ///< Its base is the bottom edge, its tip the middle of the top edge.
    Arrow,     ///< Points up: a triangle over the top half, on a shaft 40 % as wide.
};

/// A picture for the UI, such as the icon of an item: {"Shape": "Circle", "Tint": "#ff0000"}.
struct Sprite {
    Shape Form = Shape::Rectangle;
    Color Tint = Color::White;

    static void Describe(TypeBuilder<Sprite>& type);
};

}  // namespace platform
