#pragma once

#include "platform/render/ListedComponent.h"
#include "platform/render/View.h"
#include "platform/ui/CanvasCamera.h"

namespace platform {

/// Looks along its object's forward axis and fills the screen.
class Camera final : public ListedComponent<Camera>, public CanvasCamera {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    float FieldOfView = 60;  // degrees from the bottom edge to the top one
    float NearClip = 0.3f;   // m
    float FarClip = 1000;    // m

    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled camera with the tag "MainCamera" (of several, the one enabled last), or none.
    static Ref<Camera> Main();
    /// The camera that the screen shows: the main one, else the one enabled last.
    static Ref<Camera> OnScreen();

    View CurrentView() const;

    /// x and y in pixels; z is the depth in front of the camera, negative behind it.
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const override;
    /// The way back, so a depth of 0 gives the camera's own position.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Ray ScreenPointToRay(Vector2 screenPoint) const override;
};

}  // namespace platform
