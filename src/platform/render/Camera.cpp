/*
 * Chooses the camera to show and converts between world points and pixels. Both directions build
 * on CurrentView and the same pixels-per-metre scale, so they undo each other as long as the
 * camera and the screen size stay the same.
 */
#include "platform/render/Camera.h"

#include "platform/scene/Application.h"

namespace platform {
namespace {

/// How many pixels a metre covers, one metre in front of the eye.
float PixelsPerMetre(const View& view) {
    return Screen::Size().y / 2 / view.HalfSizeAtOneMetre().y;
}

// The result has a depth of 1 along the view axis, not a length of 1. ScreenToWorldPoint can
// therefore multiply it by a depth, while ScreenPointToRay has to normalize it.
Vector3 ThroughPixel(const View& view, Vector2 pixel) {
    return view.Rotation * ToVector3((pixel - Screen::Size() / 2) / PixelsPerMetre(view), 1);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearClip", &Camera::NearClip)
        .Field("FarClip", &Camera::FarClip);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    ForEachEnabled([&main](Camera& camera) {
        // Each match replaces the one before, so the last enabled wins.
        if (camera.Owner().Tag() == kMainTag && !camera.IsDoomed()) main = camera;
    });
    return main;
}

Ref<Camera> Camera::OnScreen() {
    const Ref<Camera> main = Main();
    return main ? main : LastEnabled();
}

// The far plane is kept at twice the near distance or more, so the depth range is never empty: a
// near clip of 0.3 allows no far clip under 0.6.
View Camera::CurrentView() const {
    const float nearClip = Max(NearClip, 0.01f);
    return {Owner().Position(), Owner().Rotation(),
            FieldOfView,        Screen::Size().x / Screen::Size().y,
            nearClip,           Clamp(FarClip, nearClip * 2, 1e6f)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const View view = CurrentView();
    const Vector3 seen = view.Rotation.Inverse() * (worldPoint - view.Position);
    // A point level with the eye is infinitely far out; very far will do.
    const float depth = Sign(seen.z) * Max(Abs(seen.z), kMinVectorLength);
    // The z returned is the true depth, not the widened one. Behind the eye the negative depth
    // mirrors the pixel through the screen's centre, so check z before using x and y.
    return ToVector3(Screen::Size() / 2 + seen.XY() * (PixelsPerMetre(view) / depth), seen.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return Owner().Position() + ThroughPixel(CurrentView(), screenPoint.XY()) * screenPoint.z;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    return {Owner().Position(), ThroughPixel(CurrentView(), screenPoint).Normalized()};
}

}  // namespace platform
