/*
 * Keeps a shared list of canvases and works out from it which root canvases are drawn, in what
 * order, at what scale and through which camera. A canvas enters the list when it is created, and
 * dead entries are dropped when the draw order is next asked for. Scale and camera are read from
 * the outermost canvas, so nested ones follow its settings.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/Application.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> All;
    std::vector<Ref<Canvas>> Drawn;
    const CanvasCamera* (*FindMainCamera)() = nullptr;
};

// Tuples compare from the left, and false sorts before true, so world-space canvases precede
// overlays. Depth is negated to put far ones first: depth 10 gives -10 and is drawn before depth
// 3. A NaN would break the sort's ordering and counts as 0; the instance id settles ties.
auto DrawRank(const Ref<Canvas>& canvas) {
    const CanvasCamera* camera = canvas->EventCamera();
    const float depth = camera ? camera->WorldToScreenPoint(canvas->Owner().Position()).z : 0;
    return std::tuple(canvas->Mode == CanvasMode::Overlay, canvas->SortingOrder, std::isnan(depth) ? 0 : -depth,
                      canvas.InstanceId());
}

}  // namespace

void SetMainCanvasCameraFinder(const CanvasCamera* (*finder)()) {
    Service<Canvases>().FindMainCamera = finder;
}

const CanvasCamera* MainCanvasCamera() {
    const auto find = Service<Canvases>().FindMainCamera;
    return find ? find() : nullptr;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("Mode", &Canvas::Mode)
        .Field("ReferenceResolution", &Canvas::ReferenceResolution)
        .Field("SortingOrder", &Canvas::SortingOrder)
        .Field("CastsRays", &Canvas::CastsRays)
        .Field("WorldCamera", &Canvas::WorldCamera);
}

void Canvas::OnCreate() {
    Service<Canvases>().All.emplace_back(this);
    if (IsRootCanvas()) Owner().GetOrAddComponent<RectTransform>()->Place();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootCanvas();
    const Vector2 reference = root.ReferenceResolution;
    if (root.Mode == CanvasMode::WorldSpace || reference.x <= 0 || reference.y <= 0) return 1;
    // The smaller ratio lets the whole reference area fit. With a 1280x720 reference, a 1920x1080
    // screen gives 1.5, but 1920x720 gives 1.
    return Min(Screen::Width() / reference.x, Screen::Height() / reference.y);
}

Ref<const Canvas> Canvas::RootCanvas() const {
    const Ref<SceneObject> parent = Owner().Parent();
    // The search starts at the parent so that a canvas does not find itself; the recursion then
    // climbs to the outermost one.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : this;
}

const CanvasCamera* Canvas::EventCamera() const {
    const Canvas& root = *RootCanvas();
    if (root.Mode == CanvasMode::Overlay) return nullptr;
    return root.WorldCamera ? root.WorldCamera.Get() : MainCanvasCamera();
}

Vector2 Canvas::ScreenSizeInUnits() const {
    const float scale = ScaleFactor();
    // A screen without width or height makes the scale 0, which must not be divided by.
    return scale > 0 ? Screen::Size() / scale : Vector2{};
}

void Canvas::FitToScreen(Vector2 pivot) {
    const Ref<SceneObject> parent = Owner().Parent();
    const Vector3 inherited = parent ? parent->WorldScale() : Vector3::One;
    // Divides out the parent's scale so that the world scale ends up as the scale factor: 1.5
    // under a parent scaled by 3 needs a local 0.5. A zero parent scale cannot be undone, so the
    // factor is used as it is.
    const auto undo = [scale = ScaleFactor()](float factor) { return factor == 0 ? scale : scale / factor; };
    Owner().SetPose(ToVector3(Scale(Screen::Size(), pivot)), Quaternion::Identity);
    Owner().SetLocalScale({undo(inherited.x), undo(inherited.y), undo(inherited.z)});
}

const std::vector<Ref<Canvas>>& Canvas::InDrawOrder() {
    // The returned list is shared and refilled by each call, so nothing may call this again while
    // looping over it.
    auto& [all, drawn, finder] = Service<Canvases>();
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas; });
    drawn.clear();
    for (const Ref<Canvas>& canvas : all) {
        if (canvas->IsActiveAndEnabled() && !canvas->IsDoomed() && canvas->IsRootCanvas()) drawn.push_back(canvas);
    }
    std::ranges::sort(drawn, {}, DrawRank);
    return drawn;
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : InDrawOrder()) LayOut(canvas->Owner());
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha)
        .Field("Interactable", &CanvasGroup::Interactable)
        .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
}

}  // namespace platform
