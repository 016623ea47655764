#pragma once

#include <array>
#include <optional>

#include "platform/core/Geometry.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

class CanvasCamera;

/// Short ways to write the two anchors: a point of the parent, or the whole of it.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

/// A rectangle of the UI, placed within the nearest rectangle above it. It drives its object's local x and y, which is
/// where the pivot lies; moving the object by hand changes the anchored position to match.
///
///     {"type": "RectTransform", "Anchor": "BottomRight", "Position": [-100, 100], "Size": [120, 120]}
///     {"type": "RectTransform", "AnchorMin": [0.5, 0], "AnchorMax": [1, 1]}      the right half
///
/// A UI object without one takes the whole rectangle above it.
class RectTransform final : public SceneComponent {
public:
    static void Describe(TypeBuilder<RectTransform>& type);
    void OnAfterDeserialize();

    /// The corners of a box within the parent, as fractions of it.
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    /// The point about which the rectangle turns and scales, as a fraction of it.
    Vector2 Pivot() const { return m_Pivot; }
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;

    void SetAnchorMin(Vector2 fraction) { Change(m_AnchorMin, fraction); }
    void SetAnchorMax(Vector2 fraction) { Change(m_AnchorMax, fraction); }
    void SetPivot(Vector2 fraction) { Change(m_Pivot, fraction); }
    void SetAnchoredPosition(Vector2 position) { Change(m_Position, position); }
    /// What the rectangle has in addition to the box between its anchors: with anchors on one point, its size.
    void SetSizeDelta(Vector2 size) { Change(m_SizeDelta, size); }
    /// Puts the pivot at a point of the parent's own space.
    void SetLocalPosition(Vector3 position);

    Vector2 Size() const;
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right. On an overlay canvas the world is measured in screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The box around this rectangle and those of its active descendants, in the space of `frame`.
    Rect BoundsRelativeTo(const RectTransform& frame) const;

    /// Where a pixel's ray meets the rectangle's plane, if it does. `camera` is none for an overlay canvas.
    std::optional<Vector3> ScreenPointToWorld(Vector2 screenPoint, const CanvasCamera* camera) const;
    std::optional<Vector2> ScreenPointToLocal(Vector2 screenPoint, const CanvasCamera* camera) const;

    /// Moves the object to where the anchors want it. Every frame does this for the whole UI.
    void Place();

    /// Ahead of the components that measure it when they are created.
    int ExecutionOrder() const override { return -1000; }

private:
    void OnCreate() override { Place(); }

    void Change(Vector2& setting, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_Position;
    Vector2 m_SizeDelta;
    std::optional<Anchor> m_Preset;  // only while content is read
    Vector2 m_PlacedAt;              // an object that is elsewhere was moved by hand
};

/// The rectangle of any UI object in its own space: its own, or else the one above it.
Rect LocalRectOf(const SceneObject& object);
/// Bottom left, top left, top right, bottom right.
std::array<Vector3, 4> WorldCornersOf(const SceneObject& object, Rect localRect);
/// Where a pixel's ray meets the object's xy plane, if it does.
std::optional<Vector3> ScreenPointOnPlaneOf(const SceneObject& object, Vector2 screenPoint, const CanvasCamera* camera);

/// Places the object and its active descendants, lists included.
void LayOut(SceneObject& object);

}  // namespace platform
