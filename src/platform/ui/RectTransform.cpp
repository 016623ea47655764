/*
 * Turns anchors, pivot, position and size into the local x and y of scene objects, and converts
 * rectangles and points between local, world and screen space. LayOut walks down from an object,
 * and Place puts a rectangle against the one above it. m_PlacedAt remembers where the object was
 * last put: if it is elsewhere, other code moved it, and the anchored position follows instead of
 * pulling it back. Sizes are worked out on request, through the ancestors where anchors stretch.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCamera.h"
#include "platform/ui/ListLayout.h"

namespace platform {
namespace {

/// The rays of an overlay start this far in front of it, so that they also meet rectangles that are tilted.
constexpr float kOverlayRayLength = 1024;

Vector2 PointOf(Anchor anchor) {
    // The enum runs in rows of three from the top left, so BottomRight, number 8, has column 2 and
    // row 2 and gives (1, 0).
    return {int(anchor) % 3 * 0.5f, 1 - int(anchor) / 3 * 0.5f};
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("Anchor", &RectTransform::m_Preset)
        .Field("AnchorMin", &RectTransform::m_AnchorMin)
        .Field("AnchorMax", &RectTransform::m_AnchorMax)
        .Field("Pivot", &RectTransform::m_Pivot)
        .Field("Position", &RectTransform::m_Position)
        .Field("Size", &RectTransform::m_SizeDelta)
        .Field("PlacedAt", &RectTransform::m_PlacedAt)
        .Value("AnchoredPosition", &RectTransform::AnchoredPosition);
}

void RectTransform::OnAfterDeserialize() {
    // A preset is used up here and overrides both anchors.
    const std::optional<Anchor> preset = std::exchange(m_Preset, std::nullopt);
    if (!preset) return;
    m_AnchorMin = preset == Anchor::Stretch ? Vector2::Zero : PointOf(*preset);
    m_AnchorMax = preset == Anchor::Stretch ? Vector2::One : PointOf(*preset);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 local = Owner().LocalPosition().XY();
    return local == m_PlacedAt ? m_Position : local - AnchorPoint();
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
    // Takes in a move by hand before the setting changes. Otherwise the Place within LayOut would
    // still see that move and recompute m_Position from it, which would undo a new position or
    // cancel the effect of new anchors.
    Place();
    if (std::exchange(setting, value) != value) LayOut(Owner());
}

void RectTransform::SetLocalPosition(Vector3 position) {
    m_PlacedAt = position.XY();
    m_Position = m_PlacedAt - AnchorPoint();
    Owner().SetLocalPosition(position);
}

void RectTransform::Place() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && canvas->CoversScreen()) return canvas->FitToScreen(m_Pivot);

    const Vector3 local = Owner().LocalPosition();
    if (local.XY() != m_PlacedAt) return SetLocalPosition(local);
    // Rounding must not nudge what was put somewhere by hand.
    const Vector2 anchor = AnchorPoint();
    // SetLocalPosition stored this very difference, so with an unchanged anchor point the two
    // compare equal, while anchor + m_Position could come out slightly off.
    if (m_Position == m_PlacedAt - anchor) return;
    m_PlacedAt = anchor + m_Position;
    Owner().SetLocalPosition(ToVector3(m_PlacedAt, local.z));
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? LocalRectOf(*parent) : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // For a parent 400 wide from x -200, anchors at 0.5 and 1 and a pivot of 0.5 give the fraction
    // 0.75 and so x 100, the middle of the right half.
    return parent.Min() + Scale(parent.Size(), m_AnchorMin + Scale(m_AnchorMax - m_AnchorMin, m_Pivot));
}

Vector2 RectTransform::Size() const {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && canvas->CoversScreen()) return canvas->ScreenSizeInUnits();
    // Anchors on one point need nothing from the parent, which ends the climb through the
    // ancestors. Otherwise, anchors at 0.5 and 1 in a parent 400 wide with a size delta of -20
    // give 180.
    if (m_AnchorMin == m_AnchorMax) return m_SizeDelta;
    return Scale(ParentRect().Size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return WorldCornersOf(Owner(), LocalRect());
}

Rect RectTransform::BoundsRelativeTo(const RectTransform& frame) const {
    // The box starts inside out, so that the first corner replaces both ends.
    Vector2 min = Vector2::One * kInfinity, max = -min;
    Owner().ForEachComponentInChildren<RectTransform>(Search::ActiveOnly, [&](const RectTransform& part) {
        for (const Vector3 corner : part.WorldCorners()) {
            const Vector2 point = frame.Owner().InverseTransformPoint(corner).XY();
            min = Min(min, point);
            max = Max(max, point);
        }
    });
    return Rect::FromMinMax(min, max);
}

std::optional<Vector3> RectTransform::ScreenPointToWorld(Vector2 screenPoint, const CanvasCamera* camera) const {
    return ScreenPointOnPlaneOf(Owner(), screenPoint, camera);
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint, const CanvasCamera* camera) const {
    const std::optional<Vector3> world = ScreenPointToWorld(screenPoint, camera);
    if (!world) return std::nullopt;
    return Owner().InverseTransformPoint(*world).XY();
}

Rect LocalRectOf(const SceneObject& object) {
    const Ref<RectTransform> nearest = object.GetComponentInParent<RectTransform>();
    return nearest ? nearest->LocalRect() : Rect{};
}

std::array<Vector3, 4> WorldCornersOf(const SceneObject& object, Rect localRect) {
    const Vector2 min = localRect.Min(), max = localRect.Max();
    const auto corner = [&](float x, float y) { return object.TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<Vector3> ScreenPointOnPlaneOf(const SceneObject& object, Vector2 screenPoint,
                                            const CanvasCamera* camera) {
    // An overlay's world is in screen pixels, so the pixel itself serves as the ray's x and y.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                           : Ray{ToVector3(screenPoint, -kOverlayRayLength), Vector3::Forward};
    float distance = 0;
    if (!Plane::Through(object.Position(), object.Forward()).Intersects(ray, distance)) return std::nullopt;
    return ray.PointAt(distance);
}

void LayOut(SceneObject& object) {
    // A list measures its own rectangle, so that is placed first, and the children come last.
    // Their Place keeps what Arrange did, because SetLocalPosition recorded it in m_Position and
    // m_PlacedAt.
    if (const Ref<RectTransform> rectangle = object.GetComponent<RectTransform>()) rectangle->Place();
    if (const Ref<ListLayout> list = object.GetComponent<ListLayout>(); list && list->IsEnabled()) list->Arrange();
    object.ForEachChild([](SceneObject& child) {
        if (child.IsActiveSelf()) LayOut(child);
    });
}

}  // namespace platform
