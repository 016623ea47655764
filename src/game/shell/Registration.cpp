/*
 * Adds the shell's types to the registry in one call, grouped into touch input, graphics settings,
 * and the ads, mask and play-games types.
 */
#include "game/shell/AdsController.h"
#include "game/shell/FixedTouchField.h"
#include "game/shell/GraphicSetting.h"
#include "game/shell/PlayGamesOpenUi.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterShellTypes(TypeRegistry& types) {
    types.Add<FixedTouchField, InputValueVector2Touch, InputValueVector2Zoom, TouchEvent>();
    types.Add<CheckGraphic, GraphicSetting, TargetFramerate>();
    types.Add<AdsController, CutOutMaskUi, PlayGamesOpenUi>();
}

}  // namespace game
