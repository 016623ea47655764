/*
 * Makes the render types known to the registry and, at startup, gives the canvas code a way to
 * find its camera.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light, Atmosphere, Texture, Material, MeshRenderer, ParticleSystem, TrailRenderer, RenderQuality,
              BloomEffect, PostProcessVolume>();
    types.AtStartup(StartupStep::Registration, [] {
        // Looks the camera up on each call instead of keeping it, so the canvas follows when
        // cameras are enabled, disabled or retagged.
        SetMainCanvasCameraFinder([]() -> const CanvasCamera* { return Camera::OnScreen().Get(); });
    });
}

}  // namespace platform
