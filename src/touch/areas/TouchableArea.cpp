/*
 * Keeps the list of fingers that an area holds and decides when one joins or leaves. TouchControl
 * calls the hooks in pairs around those of its control type: the first step of a pair judges the
 * touch, the second changes the list and drives m_Interaction. Auto press and auto release call
 * back into the control, so that those fingers pass through the same steps as others. Initialize()
 * must come first, as the hooks use the control and the canvas that it stores.
 */
#include "touch/areas/TouchableArea.h"

#include <algorithm>

#include "touch/TouchControl.h"

namespace touch {
namespace {

// Only sizes the reservation in Initialize(); the list can grow past it.
constexpr int kMostFingers = 10;

/// Whether `lhs` lies in front of `rhs`. The keys differ from pair to pair, so this is no order to sort by.
bool RaycastComparer(const UiRaycastResult& lhs, const UiRaycastResult& rhs) {
    // Depths are compared only under the same root; across roots, overlays come first, then the
    // higher sorting order.
    if (lhs.Root == rhs.Root) return lhs.Depth > rhs.Depth;
    const bool lhsIsOverlay = lhs.Root->CoversScreen();
    if (lhsIsOverlay != rhs.Root->CoversScreen()) return lhsIsOverlay;
    if (lhs.Root->SortingOrder != rhs.Root->SortingOrder) return lhs.Root->SortingOrder > rhs.Root->SortingOrder;
    if (lhsIsOverlay) return lhs.Index > rhs.Index;  // the one that is drawn later
    return lhs.Distance != rhs.Distance ? lhs.Distance < rhs.Distance : lhs.Index < rhs.Index;
}

}  // namespace

void TTouchableArea::Describe(TypeBuilder<TTouchableArea>& type) {
    type.Field("m_Raycast", &TTouchableArea::m_Raycast)
        .Field("m_LayerMask", &TTouchableArea::m_LayerMask)
        .Field("m_AutoPress", &TTouchableArea::m_AutoPress)
        .Field("m_AutoRelease", &TTouchableArea::m_AutoRelease)
        .Field("m_MultiTouch", &TTouchableArea::m_MultiTouch)
        .Field("m_Interaction", &TTouchableArea::m_Interaction);
}

void TTouchableArea::Initialize(TouchControl& control) {
    m_Control = control;
    m_FingerList.reserve(m_MultiTouch ? kMostFingers : 1);
    m_UITransform = control.GetComponent<RectTransform>();
    // The nearest canvas may be nested, so its root is the one kept for uiCamera().
    if (const Ref<Canvas> nearest = control.GetComponentInParent<Canvas>()) m_UICanvas = nearest->RootCanvas();
    Setup(control);
}

bool TTouchableArea::IsRaycastHit(Vector2 screenPoint) {
    if (!m_Raycast) return true;
    RaycastUi(screenPoint, m_RaycastResults);
    const UiRaycastResult* front = nullptr;
    for (const UiRaycastResult& result : m_RaycastResults) {
        // Results outside the layer mask are skipped, so they cannot block the area. One pass that
        // keeps the front result is enough, and no sorting is needed.
        if (m_LayerMask.Contains(result.Target->Layer()) && (!front || RaycastComparer(result, *front)))
            front = &result;
    }
    // A hit on a child of the control counts as well; anything else in front refuses the press.
    return front && m_UITransform && front->Target->IsWithin(m_UITransform->Owner());
}

void TTouchableArea::InteractBeforeBegin(const Touch& touch) {
    // The raycast comes last, so it runs only for a touch that the area could accept. Without
    // multi-touch, a second finger is refused while the first is held.
    m_IsPressInArea = (m_MultiTouch || m_FingerList.empty()) && ContainsPoint(touch.ScreenPosition) &&
                      IsRaycastHit(touch.ScreenPosition);
}

void TTouchableArea::InteractAfterBegin(const Touch& touch, bool force) {
    if (!force && !m_IsPressInArea) return;
    // The finger joins before the event, so that press listeners already find it in the list.
    RegisterFinger(touch.Source);
    m_Interaction.ExecutePressEvent();
}

void TTouchableArea::InteractBeforeDrag(const Touch& touch) {
    // A finger that rests on the area without moving is not taken in, and one already held must
    // not begin twice.
    if (!m_AutoPress || touch.Phase != TouchPhase::Moved || ContainsFinger(touch.Source)) return;
    // The begin path repeats this test and adds the raycast; asking here first spares touches
    // outside the whole begin sequence.
    if (ContainsPoint(touch.ScreenPosition)) m_Control->OnInteractBegin(touch);
}

void TTouchableArea::InteractAfterDrag(const Touch& touch) {
    m_Interaction.ExecuteHoldEvent();
    if (m_AutoRelease && touch.Phase == TouchPhase::Moved && !ContainsPoint(touch.ScreenPosition)) {
        // Harmless if a hold listener has already lifted the finger, since EndInteract() ignores
        // fingers that are not held.
        m_Control->EndInteract(touch);
    }
}

void TTouchableArea::InteractBeforeEnd(const Touch& touch) {
    m_IsReleaseInArea = ContainsPoint(touch.ScreenPosition);
    // The tap is judged by time alone, even for a release outside; m_IsReleaseInArea is set first
    // so that listeners can tell the difference.
    m_Interaction.ExecuteTapEvent();
}

void TTouchableArea::InteractAfterEnd(const Touch& touch) {
    // Raised while the finger is still listed; the second event below gets the count of those that
    // remain.
    m_Interaction.ExecuteBerforeReleaseEvent();
    UnRegisterFinger(touch.Source);
    // A pending clear drops the remaining fingers along with this one, and the flag is used up.
    if (std::exchange(m_IsClearing, false)) m_FingerList.clear();
    m_Interaction.ExecuteArfterReleaseEvent(fingerCount());
}

const Finger* TTouchableArea::GetFinger(int index) const {
    return index >= 0 && index < fingerCount() ? m_FingerList[index] : nullptr;
}

bool TTouchableArea::ContainsFinger(const Finger* finger) const {
    return std::ranges::count(m_FingerList, finger) > 0;
}

void TTouchableArea::RegisterFinger(const Finger* finger) {
    if (!ContainsFinger(finger)) m_FingerList.push_back(finger);
}

void TTouchableArea::UnRegisterFinger(const Finger* finger) {
    std::erase(m_FingerList, finger);
}

Vector2 TTouchableArea::fingersCentroid() const {
    Vector2 sum;
    for (const Finger* finger : m_FingerList) sum += finger->ScreenPosition();
    // The divisor is at least 1, so an empty list gives the zero vector. Fingers at (100, 200) and
    // (300, 400) give (200, 300).
    return sum / float(Max(fingerCount(), 1));
}

const CanvasCamera* TTouchableArea::uiCamera() const {
    return m_UICanvas ? m_UICanvas->EventCamera() : nullptr;
}

std::optional<Vector2> TTouchableArea::PointToPointInArea(Vector2 screenPoint) const {
    // Without a RectTransform there is no local space, and shapes that rely on this contain no
    // point.
    return m_UITransform ? m_UITransform->ScreenPointToLocal(screenPoint, uiCamera()) : std::nullopt;
}

}  // namespace touch
