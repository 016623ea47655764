#pragma once

#include "platform/core/LayerMask.h"
#include "platform/input/TouchTracker.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"
#include "touch/areas/TouchInteraction.h"

namespace touch {

class TouchControl;

/// Decides which fingers belong to a control, and times their presses. A subclass gives the shape.
class TTouchableArea : public Object {
public:
    using Family = TTouchableArea;

    static void Describe(TypeBuilder<TTouchableArea>& type);

    void Initialize(TouchControl& control);
    virtual bool ContainsPoint(Vector2 /*screenPoint*/) const { return true; }
    /// Whether the control is the front-most UI there, among the layers that count; true when that is not asked for.
    bool IsRaycastHit(Vector2 screenPoint);

    // The control calls these around the steps of its type.
    void InteractBeforeBegin(const Touch& touch);
    void InteractAfterBegin(const Touch& touch, bool force);
    void InteractBeforeDrag(const Touch& touch);
    void InteractAfterDrag(const Touch& touch);
    void InteractBeforeEnd(const Touch& touch);
    void InteractAfterEnd(const Touch& touch);
    /// Takes a press that lay outside the shape.
    void ForceInteract(const Touch& touch) { InteractAfterBegin(touch, true); }

    int fingerCount() const { return int(m_FingerList.size()); }
    /// In the order of their presses; none for an index outside the list.
    const Finger* GetFinger(int index) const;
    bool ContainsFinger(const Finger* finger) const;
    void RegisterFinger(const Finger* finger);
    void UnRegisterFinger(const Finger* finger);
    /// The next finger to lift takes all the others with it.
    void RequestClearFingers() { m_IsClearing = true; }
    /// In screen pixels; (0, 0) without fingers.
    Vector2 fingersCentroid() const;

    bool isLastPressIsInArea() const { return m_IsPressInArea; }
    bool isLastReleaseIsInArea() const { return m_IsReleaseInArea; }
    TouchInteraction& interaction() { return m_Interaction; }

    Ref<RectTransform> uiTransform() const { return m_UITransform; }
    Ref<const Canvas> uiCanvas() const { return m_UICanvas; }
    /// None unless the canvas stands in the world.
    const CanvasCamera* uiCamera() const;
    /// The point in the control's own space; none for a control without a rectangle.
    std::optional<Vector2> PointToPointInArea(Vector2 screenPoint) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> worldCorners() const { return m_UITransform->WorldCorners(); }

protected:
    TTouchableArea() = default;

    virtual void Setup(TouchControl& /*control*/) {}

    Ref<TouchControl> m_Control;

private:
    bool m_Raycast = false;
    LayerMask m_LayerMask = LayerMask::Of(5);
    bool m_AutoPress = false;    // a finger that slides in presses
    bool m_AutoRelease = false;  // a finger that slides out releases
    bool m_MultiTouch = true;
    TouchInteraction m_Interaction;

    bool m_IsClearing = false;
    bool m_IsPressInArea = false;
    bool m_IsReleaseInArea = false;
    Ref<const Canvas> m_UICanvas;
    Ref<RectTransform> m_UITransform;
    std::vector<const Finger*> m_FingerList;
    std::vector<UiRaycastResult> m_RaycastResults;
};

}  // namespace touch
