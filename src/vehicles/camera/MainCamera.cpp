/*
 * Finds the camera to use for the main view, or copies one from the settings and tags it as main.
 */
#include "vehicles/camera/MainCamera.h"

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "vehicles/settings/Settings.h"

namespace vehicles {

Ref<Camera> FindOrCreateMainCamera(Ref<SceneObject> parent) {
    if (const Ref<Camera> main = Camera::Main()) return main;
    // This pass goes by the tag alone and includes inactive objects, so a main camera that is
    // switched off is not duplicated.
    for (const Ref<Camera>& camera : Scene::FindAll<Camera>(Search::IncludeInactive)) {
        if (camera->Owner().Tag() == Camera::kMainTag) return camera;
    }
    const Ref<Camera> original = B::ResourcesSettings().DRIVEXMainCamera;
    if (!original) return {};
    const Ref<Camera> camera = Instantiate(original, {.Parent = parent});
    // With the tag, a later call finds this copy instead of making another.
    camera->Owner().SetTag(std::string(Camera::kMainTag));
    camera->Owner().SetLocalPosition(Vector3::Zero);
    camera->Owner().SetLocalRotation(Quaternion::Identity);
    return camera;
}

}  // namespace vehicles
