#pragma once

#include "platform/core/Vector.h"
#include "platform/scene/SceneComponent.h"
#include "platform/ui/CanvasCamera.h"

namespace platform {

enum class CanvasMode {
    Overlay,     ///< Covers the screen. Its world positions are screen pixels.
    WorldSpace,  ///< Stands in the scene, where its object is, and is seen through a camera.
};

/// The root of a piece of UI. Its objects are drawn in hierarchy order, so later ones lie on top.
/// A canvas inside another is part of the outer one, whose settings count.
class Canvas final : public SceneComponent {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    /// An overlay is scaled so that this many units just fit on the screen; zero makes a unit one pixel.
    Vector2 ReferenceResolution{1280, 720};
    int SortingOrder = 0;   // higher ones lie on top
    bool CastsRays = true;  // whether pointers reach its graphics
    Ref<CanvasCamera> WorldCamera;

    static void Describe(TypeBuilder<Canvas>& type);

    /// Pixels for each unit; 1 in world space.
    float ScaleFactor() const;
    bool IsRootCanvas() const { return RootCanvas() == this; }
    /// The outermost canvas that this one lies in, or itself.
    Ref<const Canvas> RootCanvas() const;
    /// What to convert screen points with: none for an overlay, else the world camera or the main one.
    const CanvasCamera* EventCamera() const;

    bool CoversScreen() const { return Mode == CanvasMode::Overlay && IsRootCanvas(); }
    Vector2 ScreenSizeInUnits() const;
    void FitToScreen(Vector2 pivot);

    /// The running root canvases, back to front: those in world space, then the overlays.
    static const std::vector<Ref<Canvas>>& InDrawOrder();
    static void LayOutAll();

    int ExecutionOrder() const override { return -1001; }

private:
    void OnCreate() override;
};

/// Fades, or switches the input off for, everything on and below its object.
class CanvasGroup final : public SceneComponent {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    static void Describe(TypeBuilder<CanvasGroup>& type);
};

}  // namespace platform
