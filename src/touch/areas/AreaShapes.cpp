/*
 * Decides for each kind of area whether a screen point lies inside. The screen shapes compare the
 * point with the screen's size directly, while the others first convert it through a RectTransform
 * and answer false when that fails. TTouchableArea asks ContainsPoint() on presses, drags and
 * releases, so the answers must depend on the point and the current layout alone. The polygon can
 * also push a circle back from its edges.
 */
#include "touch/areas/AreaShapes.h"

#include "platform/scene/Application.h"
#include "touch/TouchControl.h"

namespace touch {
namespace {

bool IsBetween(Vector2 point, Vector2 min, Vector2 max) {
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

bool IsOnScreen(Vector2 point) {
    return IsBetween(point, {}, Screen::Size());
}

bool IsOnRightHalf(Vector2 point) {
    // With a width of 1920, x = 960 is right and 959 is left.
    return point.x >= float(Screen::Width() / 2);
}

bool IsOnTopHalf(Vector2 point) {
    // Strictly greater, unlike the test for the right half: with a height of 1080, y = 540 is
    // still bottom.
    return point.y > float(Screen::Height() / 2);
}

/// Whether a ray from the point to the right crosses the edge.
bool IsCrossedFrom(Vector2 point, Vector2 a, Vector2 b) {
    // The lower end of an edge is left out and the upper end counts, so a ray through a corner
    // between a rising and a falling stretch is not counted twice by edges that meet there one
    // above the other. A horizontal edge always fails this test, which keeps the division below
    // from having a zero divisor.
    if (point.y <= Min(a.y, b.y) || point.y > Max(a.y, b.y) || point.x > Max(a.x, b.x)) return false;
    // A vertical edge needs no slope, as the line before has ruled out points to its right. For a
    // slanted one, the x where it meets the point's height is worked out and compared.
    return a.x == b.x || point.x <= a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

}  // namespace

void TouchableAreaPrimitiveBox::Describe(TypeBuilder<TouchableAreaPrimitiveBox>& type) {
    type.Field("m_Size", &TouchableAreaPrimitiveBox::m_Size).Field("m_Offset", &TouchableAreaPrimitiveBox::m_Offset);
}

bool TouchableAreaPrimitiveBox::ContainsPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = PointToPointInArea(screenPoint);
    // The offset is the centre of the box: the default size of 300 with no offset reaches from
    // -150 to 150 on both axes.
    return point && IsBetween(*point, m_Offset - m_Size / 2, m_Offset + m_Size / 2);
}

void TouchableAreaPrimitiveCircle::Describe(TypeBuilder<TouchableAreaPrimitiveCircle>& type) {
    type.Field("m_Radius", &TouchableAreaPrimitiveCircle::m_Radius)
        .Field("m_Offset", &TouchableAreaPrimitiveCircle::m_Offset);
}

bool TouchableAreaPrimitiveCircle::ContainsPoint(Vector2 screenPoint) const {
    if (!uiTransform()) return false;
    const SceneObject& object = uiTransform()->Owner();
    // The larger of the two scales serves both axes, which keeps the circle round under uneven
    // scaling.
    const float scale = Max(object.WorldScale().x, object.WorldScale().y);
    const Vector3 center = object.Position() + ToVector3(m_Offset * scale);
    const std::optional<Vector3> point = uiTransform()->ScreenPointToWorld(screenPoint, uiCamera());
    // The distance is taken in world space and divided back into the control's units. At scale 2,
    // the default radius of 175 reaches 350 world units.
    return point && ((center - *point) / scale).LengthSquared() <= m_Radius * m_Radius;
}

void TouchableAreaPrimitivePolygon::Describe(TypeBuilder<TouchableAreaPrimitivePolygon>& type) {
    type.Field("m_Points", &TouchableAreaPrimitivePolygon::m_Points);
}

bool TouchableAreaPrimitivePolygon::ContainsPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = PointToPointInArea(screenPoint);
    if (!point || m_Points.size() < 3) return false;
    bool isInside = false;
    // An odd number of crossings means inside. For the default square and the point (0, 0), only
    // the right edge is crossed: the left one lies behind the point and the other two are
    // horizontal.
    for (size_t i = 0; i < m_Points.size(); ++i) isInside ^= IsCrossedFrom(*point, EdgeAt(i).Start, EdgeAt(i).End);
    return isInside;
}

std::vector<TouchableAreaPrimitivePolygon::Edge> TouchableAreaPrimitivePolygon::GetPolygonEdges() const {
    std::vector<Edge> edges;
    for (size_t i = 0; i < m_Points.size(); ++i) edges.push_back(EdgeAt(i));
    return edges;
}

Vector2 TouchableAreaPrimitivePolygon::ClosestPointOnLine(Vector2 start, Vector2 end, Vector2 point) {
    const Vector2 direction = (end - start).Normalized();
    // Projects the point onto the line and clamps to the segment. From (0, 0) to (10, 0), the
    // point (14, 3) projects to 14 and is held at (10, 0).
    return start + direction * Clamp(Dot(point - start, direction), 0, Distance(start, end));
}

bool TouchableAreaPrimitivePolygon::ConstrainToPoints(Vector2& circleCenter, Vector2 circleDimensions) const {
    if (m_Points.size() < 3) {
        Log::Error("Surface points must form a closed polygon.");
        return false;
    }
    if (!ContainsPoint(circleCenter)) {
        Log::Warning("Circle center is outside the bounds!");
        return false;
    }
    const float radius = Max(circleDimensions.x, circleDimensions.y) / 2;
    // Each edge works on the centre as the edges before it left it. With radius 50, a centre at
    // (80, 0) is 20 from the default square's right edge, so it moves by 30 to (50, 0).
    for (const auto& [start, end] : GetPolygonEdges()) {
        const Vector2 away = circleCenter - ClosestPointOnLine(start, end, circleCenter);
        circleCenter += away.Normalized() * Max(radius - away.Length(), 0);
    }
    return true;
}

bool TouchableAreaScreenFull::ContainsPoint(Vector2 screenPoint) const {
    return IsOnScreen(screenPoint);
}

void TouchableAreaScreenHalf::Describe(TypeBuilder<TouchableAreaScreenHalf>& type) {
    type.Field("m_ScreenSide", &TouchableAreaScreenHalf::m_ScreenSide);
}

bool TouchableAreaScreenHalf::ContainsPoint(Vector2 screenPoint) const {
    const ScreenSide side = IsOnRightHalf(screenPoint) ? ScreenSide::Right : ScreenSide::Left;
    // The side is worked out for points off the screen as well, so the screen test is needed too.
    return IsOnScreen(screenPoint) && side == m_ScreenSide;
}

void TouchableAreaScreenQuarter::Describe(TypeBuilder<TouchableAreaScreenQuarter>& type) {
    type.Field("m_ScreenSide", &TouchableAreaScreenQuarter::m_ScreenSide);
}

bool TouchableAreaScreenQuarter::ContainsPoint(Vector2 screenPoint) const {
    using enum ScreenSide;
    const bool isRight = IsOnRightHalf(screenPoint);
    const ScreenSide side =
        IsOnTopHalf(screenPoint) ? (isRight ? TopRight : TopLeft) : (isRight ? BottomRight : BottomLeft);
    return IsOnScreen(screenPoint) && side == m_ScreenSide;
}

void TTouchableAreaTransform::Describe(TypeBuilder<TTouchableAreaTransform>& type) {
    type.Field("m_RectTransfom", &TTouchableAreaTransform::m_RectTransfom);
}

bool TTouchableAreaTransform::ContainsPoint(Vector2 screenPoint) const {
    // The rectangle is resolved on each call from the control's Args; before Initialize() there is
    // no control, and no point is inside.
    const Ref<RectTransform> rectangle = m_Control ? m_RectTransfom.Get<RectTransform>(m_Control->Args) : nullptr;
    if (!rectangle) return false;
    const std::optional<Vector2> point = rectangle->ScreenPointToLocal(screenPoint, uiCamera());
    return point && ContainsLocalPoint(rectangle->LocalRect(), *point);
}

bool TouchableAreaTransformEllipse::ContainsLocalPoint(Rect rect, Vector2 point) const {
    // The ellipse test expects an offset from the centre, not a point in the rectangle's
    // coordinates.
    return IsInEllipse(point - rect.Center(), rect.Size());
}

bool TouchableAreaTransformRect::ContainsLocalPoint(Rect rect, Vector2 point) const {
    return IsBetween(point, rect.Min(), rect.Max());
}

bool IsInEllipse(Vector2 offset, Vector2 size) {
    // Dividing by the half axes turns the ellipse into a unit circle. For size (200, 100), the
    // offset (60, 30) gives 0.36 + 0.36 and is inside, while (80, 40) gives 0.64 + 0.64 and is
    // outside.
    return Vector2{offset.x / (size.x / 2), offset.y / (size.y / 2)}.LengthSquared() <= 1;
}

}  // namespace touch
