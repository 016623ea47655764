#pragma once

#include "perception/Perception.h"
#include "perception/ui/TProgressSection.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scripting/Condition.h"
#include "platform/ui/Canvas.h"

namespace perception {

/// One perceiver's marker. It drives whichever of its references are set.
class IndicatorAwarenessItemUI final : public SceneComponent {
public:
    static void Describe(TypeBuilder<IndicatorAwarenessItemUI>& type);

    /// `rotation` is in degrees, anticlockwise from up.
    void Refresh(float awareness, Color color, bool onScreen, float rotation) const;

private:
    Ref<Graphic> m_Color;
    Ref<CanvasGroup> m_Opacity;
    Ref<SceneObject> m_ActiveIfNotZero;
    Ref<SceneObject> m_ActiveIfSuspicious;
    Ref<SceneObject> m_ActiveIfAlert;
    Ref<SceneObject> m_ActiveIfAware;
    Ref<SceneObject> m_ActiveIfOnscreen;
    Ref<SceneObject> m_ActiveIfOffscreen;
    Ref<RectTransform> m_RotateTo;  // points from the middle of the screen to the marker
    ProgressAwareness m_Awareness;
};

/// Puts a marker over the head of every perceiver near a target, which shows how aware it is of that target.
class IndicatorAwarenessUI final : public SceneComponent {
public:
    static void Describe(TypeBuilder<IndicatorAwarenessUI>& type);

    int ExecutionOrder() const override { return kDisplayOrder; }

private:
    static constexpr Color kWarning{1, 0.92156863f, 0.015686275f};

    void OnCreate() override;
    void OnAfterFrame() override;

    /// The nearest to the camera first.
    void FindPerceivers(SceneObject& target, const Camera& camera, std::vector<Ref<Perception>>& found) const;
    void MatchMarkerCount(int count) const;
    void ShowMarker(SceneObject& marker, Vector2 screenPoint, float awareness) const;
    /// Tells whether the marker fits into the area at that point.
    bool Place(RectTransform& marker, Vector2 localPoint) const;
    const ColorGetterField& ColorOf(AwareStage stage) const;

    SceneObjectGetterField m_Camera = Role::Camera;
    SceneObjectGetterField m_Target = Role::Player;
    NumberGetterField m_Radius = 15;  // m around the target
    ColorGetterField m_ColorNone = Color::White;
    ColorGetterField m_ColorSuspicious = kWarning;
    ColorGetterField m_ColorAlert = kWarning;
    ColorGetterField m_ColorAware = Color::Red;
    Ref<ObjectTemplate> m_Prefab;
    Ref<RectTransform> m_Content;  // the area; all its children are markers
    bool m_KeepInBounds = false;   // pushes a marker that sticks out back inside, instead of hiding it
    ConditionList m_Filter;        // Self is the target, Target the perceiver

    Ref<Canvas> m_Canvas;
};

}  // namespace perception
