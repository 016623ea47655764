/*
 * Adds the sky, weather and ad controller types to the given registry, all in one call.
 */
#include "platform/Module.h"

#include "platform/core/TypeRegistry.h"
#include "platform/services/AdControllers.h"
#include "platform/services/SkyManager.h"

namespace platform {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<SkyManager, WeatherType, InterstitialAdController, RewardedAdController>();
}

}  // namespace platform
