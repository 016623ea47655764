#pragma once

#include "platform/scripting/Getter.h"
#include "touch/areas/TouchableArea.h"

namespace touch {

// The primitive shapes are measured in the control's own units, from its pivot. Their edges count as inside.

class TouchableAreaPrimitiveBox final : public TTouchableArea {
public:
    static void Describe(TypeBuilder<TouchableAreaPrimitiveBox>& type);
    bool ContainsPoint(Vector2 screenPoint) const override;

private:
    Vector2 m_Size{300, 300};
    Vector2 m_Offset;
};

/// Stays round however the control is scaled or turned.
class TouchableAreaPrimitiveCircle final : public TTouchableArea {
public:
    static void Describe(TypeBuilder<TouchableAreaPrimitiveCircle>& type);
    bool ContainsPoint(Vector2 screenPoint) const override;

private:
    float m_Radius = 175;
    Vector2 m_Offset;
};

class TouchableAreaPrimitivePolygon final : public TTouchableArea {
public:
    struct Edge {
        Vector2 Start, End;
    };

    static void Describe(TypeBuilder<TouchableAreaPrimitivePolygon>& type);
    bool ContainsPoint(Vector2 screenPoint) const override;

    /// The last one closes the outline.
    std::vector<Edge> GetPolygonEdges() const;
    static Vector2 ClosestPointOnLine(Vector2 start, Vector2 end, Vector2 point);
    /// Pushes a circle away from the edges that it touches. False, with a log line, when it cannot.
    bool ConstrainToPoints(Vector2& circleCenter, Vector2 circleDimensions) const;

private:
    Edge EdgeAt(size_t index) const { return {m_Points[index], m_Points[(index + 1) % m_Points.size()]}; }

    std::vector<Vector2> m_Points{{-100, 100}, {100, 100}, {100, -100}, {-100, -100}};
};

class TouchableAreaScreenFull final : public TTouchableArea {
public:
    bool ContainsPoint(Vector2 screenPoint) const override;
};

/// The middle column belongs to the right half.
class TouchableAreaScreenHalf final : public TTouchableArea {
public:
    enum class ScreenSide { Left, Right };

    static void Describe(TypeBuilder<TouchableAreaScreenHalf>& type);
    bool ContainsPoint(Vector2 screenPoint) const override;

private:
    ScreenSide m_ScreenSide = ScreenSide::Left;
};

/// The middle row belongs to the bottom quarters.
class TouchableAreaScreenQuarter final : public TTouchableArea {
public:
    enum class ScreenSide { TopLeft, TopRight, BottomLeft, BottomRight };

    static void Describe(TypeBuilder<TouchableAreaScreenQuarter>& type);
    bool ContainsPoint(Vector2 screenPoint) const override;

private:
    ScreenSide m_ScreenSide = ScreenSide::BottomLeft;
};

/// A shape that fills the rectangle of some object, by default the control's own.
class TTouchableAreaTransform : public TTouchableArea {
public:
    static void Describe(TypeBuilder<TTouchableAreaTransform>& type);
    bool ContainsPoint(Vector2 screenPoint) const final;

private:
    virtual bool ContainsLocalPoint(Rect rect, Vector2 point) const = 0;

    SceneObjectGetterField m_RectTransfom = Role::Self;
};

class TouchableAreaTransformEllipse final : public TTouchableAreaTransform {
    bool ContainsLocalPoint(Rect rect, Vector2 point) const override;
};

class TouchableAreaTransformRect final : public TTouchableAreaTransform {
    bool ContainsLocalPoint(Rect rect, Vector2 point) const override;
};

/// Whether a point, measured from the centre of an ellipse of that size, lies in it.
bool IsInEllipse(Vector2 offset, Vector2 size);

}  // namespace touch
