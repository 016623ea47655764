/*
 * After each frame this collects the perceivers near the target, makes the number of marker
 * children match, and pairs the two lists by index. Each perceiver's head is projected onto the
 * screen, converted into the content area's local space and used to place the marker, whose item
 * component then shows the awareness. The pairing is made anew every time, nearest to the camera
 * first, so a marker may pass from one perceiver to another and has to be refreshed in full.
 */
#include "perception/ui/IndicatorAwarenessUI.h"

#include <algorithm>

#include "perception/SpatialRegistry.h"
#include "platform/actors/Character.h"
#include "platform/scene/Application.h"

namespace perception {
namespace {

// Apart, so that an awareness that hovers near 0 does not make the marker flicker.
constexpr float kAppearsAbove = 0.01f;
constexpr float kStaysAbove = 0.001f;

void SetActive(Ref<SceneObject> object, bool isActive) {
    if (object) object->SetActive(isActive);
}

Vector3 HeadOf(const Perception& perceiver) {
    const Ref<Character> character = perceiver.GetComponent<Character>();
    // Half the height reaches the head when the position is the middle of the body. Without a
    // Character the marker sits at the position itself.
    return perceiver.Owner().Position() + Vector3::Up * (character ? character->Height() / 2 : 0);
}

/// A point behind the camera is mirrored to the front, and one beyond the screen stays on its edge.
Vector2 ProjectOntoScreen(Vector3 point, const Camera& camera) {
    const SceneObject& eye = camera.Owner();
    const float depth = Dot(point - eye.Position(), eye.Forward());
    // A depth of -3 moves the point 6 along the view direction, to depth 3, and leaves its
    // sideways offset as it was.
    if (depth < 0) point -= eye.Forward() * (2 * depth);
    return Min(Max(camera.WorldToScreenPoint(point).XY(), Vector2()), Screen::Size());
}

float BearingOf(Vector2 screenPoint) {
    const Vector2 offset = screenPoint - Screen::Size() / 2;
    const float angle = Angle(Vector2{0, 1}, offset);
    // The angle by itself does not tell left from right, so the side sets the sign: a point
    // straight to the right of the middle gives -90, one straight to the left 90.
    return offset.x > 0 ? -angle : angle;
}

/// The shift that brings a box inside an area. One that is too large is aligned to the right and to the bottom.
Vector2 ShiftInto(Rect area, Rect box) {
    // For an area of 0..100 on the x axis, a box at 95..115 gives toMax -15 and shifts by -15, a
    // box at -5..15 gives toMin 5 and shifts by 5, and a box that fits shifts by 0.
    const Vector2 toMin = area.Min() - box.Min();
    const Vector2 toMax = area.Max() - box.Max();
    // Each axis first tests the side that wins when the box sticks out at both ends: the maximum
    // for x, the minimum for y.
    return {toMax.x < 0 ? toMax.x : Max(toMin.x, 0), toMin.y > 0 ? toMin.y : Min(toMax.y, 0)};
}

}  // namespace

void IndicatorAwarenessItemUI::Describe(TypeBuilder<IndicatorAwarenessItemUI>& type) {
    using Item = IndicatorAwarenessItemUI;
    type.Field("m_Color", &Item::m_Color)
        .Field("m_Opacity", &Item::m_Opacity)
        .Field("m_ActiveIfNotZero", &Item::m_ActiveIfNotZero)
        .Field("m_ActiveIfSuspicious", &Item::m_ActiveIfSuspicious)
        .Field("m_ActiveIfAlert", &Item::m_ActiveIfAlert)
        .Field("m_ActiveIfAware", &Item::m_ActiveIfAware)
        .Field("m_ActiveIfOnscreen", &Item::m_ActiveIfOnscreen)
        .Field("m_ActiveIfOffscreen", &Item::m_ActiveIfOffscreen)
        .Field("m_RotateTo", &Item::m_RotateTo)
        .Field("m_Awareness", &Item::m_Awareness);
}

void IndicatorAwarenessItemUI::Refresh(float awareness, Color color, bool onScreen, float rotation) const {
    if (m_Color) m_Color->Color = color;
    if (m_Opacity) m_Opacity->Alpha = awareness;
    if (m_RotateTo) {
        // Only the z angle is replaced, so a tilt around the other two axes survives.
        const Vector3 angles = m_RotateTo->Owner().LocalEulerAngles();
        m_RotateTo->Owner().SetLocalEulerAngles({angles.x, angles.y, rotation});
    }
    if (m_ActiveIfNotZero) {
        // The limit depends on the object's present state: at 0.005 a visible one stays visible
        // and a hidden one stays hidden.
        m_ActiveIfNotZero->SetActive(awareness > (m_ActiveIfNotZero->IsActiveSelf() ? kStaysAbove : kAppearsAbove));
    }

    const AwareStage stage = Tracker::GetStage(awareness);
    SetActive(m_ActiveIfSuspicious, stage == AwareStage::Suspicious);
    SetActive(m_ActiveIfAlert, stage == AwareStage::Alert);
    SetActive(m_ActiveIfAware, stage == AwareStage::Aware);
    SetActive(m_ActiveIfOnscreen, onScreen);
    SetActive(m_ActiveIfOffscreen, !onScreen);
    m_Awareness.Refresh(awareness);
}

void IndicatorAwarenessUI::Describe(TypeBuilder<IndicatorAwarenessUI>& type) {
    using Indicator = IndicatorAwarenessUI;
    type.Field("m_Camera", &Indicator::m_Camera)
        .Field("m_Target", &Indicator::m_Target)
        .Field("m_Radius", &Indicator::m_Radius)
        .Field("m_ColorNone", &Indicator::m_ColorNone)
        .Field("m_ColorSuspicious", &Indicator::m_ColorSuspicious)
        .Field("m_ColorAlert", &Indicator::m_ColorAlert)
        .Field("m_ColorAware", &Indicator::m_ColorAware)
        .Field("m_Prefab", &Indicator::m_Prefab)
        .Field("m_Content", &Indicator::m_Content)
        .Field("m_KeepInBounds", &Indicator::m_KeepInBounds)
        .Field("m_Filter", &Indicator::m_Filter);
}

void IndicatorAwarenessUI::OnCreate() {
    // Looked up once. Without a canvas above the content area OnAfterFrame does nothing.
    if (m_Content) m_Canvas = m_Content->GetComponentInParent<Canvas>();
}

void IndicatorAwarenessUI::OnAfterFrame() {
    if (!m_Canvas || !m_Content || !m_Prefab) return;
    const Ref<Camera> camera = m_Camera.Get<Camera>(Owner());
    if (!camera) return;

    const Ref<SceneObject> target = m_Target.Get(Owner());
    Scratch<Ref<Perception>> perceivers;
    // Without a target the list stays empty and the markers are all removed below. A missing
    // camera returns earlier and leaves them as they are.
    if (target) FindPerceivers(*target, *camera, perceivers);

    MatchMarkerCount(static_cast<int>(perceivers.size()));
    for (int index = 0; const Ref<Perception>& perceiver : perceivers) {
        const Ref<SceneObject> marker = m_Content->Owner().Child(index++);
        if (marker) ShowMarker(*marker, ProjectOntoScreen(HeadOf(*perceiver), *camera), perceiver->AwarenessOf(target));
    }
}

void IndicatorAwarenessUI::FindPerceivers(SceneObject& target, const Camera& camera,
                                          std::vector<Ref<Perception>>& found) const {
    const auto radius = static_cast<float>(m_Radius.Get(Owner()));
    SpatialHashPerception::ForEachNear(target.Position(), radius, [&](Perception& perceiver) {
        // The target may be a perceiver itself, and gets no marker for its own awareness.
        if (&perceiver.Owner() != &target && m_Filter.Check({target, perceiver.Owner()})) found.emplace_back(perceiver);
    });
    std::ranges::sort(found, {}, [&](Ref<Perception> perceiver) {
        // The id settles equal distances. Without it two perceivers equally far away could swap
        // markers from frame to frame.
        return std::pair(Distance(perceiver->Owner().Position(), camera.Owner().Position()), perceiver.InstanceId());
    });
}

void IndicatorAwarenessUI::MatchMarkerCount(int count) const {
    SceneObject& content = m_Content->Owner();
    // Goes from the back, so the indices still to be visited stay valid and the front markers are
    // kept for reuse.
    for (int index = content.ChildCount() - 1; index >= count; --index) Destroy(content.Child(index));
    for (int index = content.ChildCount(); index < count; ++index) m_Prefab->Instantiate({.Parent = content});
}

void IndicatorAwarenessUI::ShowMarker(SceneObject& marker, Vector2 screenPoint, float awareness) const {
    const Ref<RectTransform> rect = marker.GetComponent<RectTransform>();
    const std::optional<Vector2> localPoint = m_Content->ScreenPointToLocal(screenPoint, m_Canvas->EventCamera());
    // A marker that cannot be placed is hidden rather than left at its last position.
    if (!rect || !localPoint) return marker.SetActive(false);

    const bool onScreen = Place(*rect, *localPoint);
    if (const auto item = marker.GetComponent<IndicatorAwarenessItemUI>()) {
        // The bearing comes from the projected point, before any shift back into the area.
        item->Refresh(awareness, ColorOf(Tracker::GetStage(awareness)).Get(Owner()), onScreen, BearingOf(screenPoint));
    }
    // Comes last, so a marker that reappears already shows current values. One that sticks out
    // stays visible only with m_KeepInBounds, the one case in which its offscreen object can be
    // seen.
    marker.SetActive(m_KeepInBounds || onScreen);
}

bool IndicatorAwarenessUI::Place(RectTransform& marker, Vector2 localPoint) const {
    // Overrides the prefab's layout, so that the anchored position runs from the middle of the
    // parent to the middle of the marker.
    constexpr Vector2 kCenter{0.5f, 0.5f};
    marker.SetPivot(kCenter);
    marker.SetAnchorMin(kCenter);
    marker.SetAnchorMax(kCenter);
    marker.SetAnchoredPosition(localPoint);

    // The bounds have to be measured after the marker was moved to its point, or they would
    // describe its previous place.
    const Vector2 shift = ShiftInto(m_Content->LocalRect(), marker.BoundsRelativeTo(*m_Content));
    if (m_KeepInBounds) marker.SetAnchoredPosition(localPoint + shift);
    // Judges the place asked for, so a marker that was pushed back inside still counts as
    // offscreen.
    return shift == Vector2();
}

const ColorGetterField& IndicatorAwarenessUI::ColorOf(AwareStage stage) const {
    switch (stage) {
        case AwareStage::None: break;
        case AwareStage::Suspicious: return m_ColorSuspicious;
        case AwareStage::Alert: return m_ColorAlert;
        case AwareStage::Aware: return m_ColorAware;
    }
    // Serves None, and also any value outside the enum.
    return m_ColorNone;
}

}  // namespace perception
