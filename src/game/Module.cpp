/*
 * Fills the type registry with the types of the game. It includes those of the vehicles module,
 * then adds the classes that have a header, and last calls one function for each source file that
 * registers its own nodes.
 */
#include "game/Module.h"

#include "game/Registration.h"
#include "game/combat/BulletHitIdentify.h"
#include "game/combat/CalculateAmmoMag.h"
#include "game/combat/Explosions.h"
#include "game/combat/PositionSwapper.h"
#include "game/daytime/Scenery.h"
#include "game/driving/CarDashStateUI.h"
#include "game/driving/CheckSpeed.h"
#include "game/driving/QorCameraIndexIdentity.h"
#include "game/driving/QorCharacterForDrivex.h"
#include "game/driving/QorIdentityColliderVehicle.h"
#include "game/driving/QorPlayerControlForDrivex.h"
#include "game/driving/QorRiggingModule.h"
#include "game/driving/QorVehicleIdentity.h"
#include "game/driving/RigWeightAdjustLerp.h"
#include "game/nodes/GetAmountItemLastLooted.h"
#include "game/nodes/GetSceneObjectParentParent.h"
#include "game/nodes/InstructionFillUIWithItems.h"
#include "game/quests/QuestScreens.h"
#include "game/shell/AdsController.h"
#include "game/shell/CutOutMaskUi.h"
#include "game/shell/FixedTouchField.h"
#include "game/shell/GraphicSetting.h"
#include "game/shell/PlayGamesOpenUi.h"
#include "vehicles/Module.h"

namespace game {

void RegisterTypes(TypeRegistry& types) {
    types.Include(vehicles::RegisterTypes);

    // The lists name concrete classes. Blast is left out: it is a plain base whose fields are
    // described by the types derived from it. ImpactInfo, which BulletHitIdentify holds by value,
    // is not listed either, though it has a Describe.
    types.Add<QorCharacterForDrivex, QorPlayerControlForDrivex, QorVehicleIdentity, QorIdentityColliderVehicle>();
    types.Add<QorCameraIndexIdentity, CarDashStateUI>();
    types.Add<QorRiggingModule, QorRiggingBone, RigWeightAdjustLerp, CheckSpeed>();
    types.Add<CalculateAmmoMag, MaterialTypeNew, BulletHitIdentify>();
    types.Add<RocketLauncherHit, ExplosiveRagdollMode, ExplodeDismember, PositionSwapper>();
    types.Add<QuestListUIDreadmire, QuestUI>();
    types.Add<EmissionToggle, Rotator>();
    types.Add<FixedTouchField, InputValueVector2Touch, InputValueVector2Zoom, TouchEvent>();
    types.Add<CheckGraphic, GraphicSetting, TargetFramerate>();
    types.Add<AdsController, CutOutMaskUi, PlayGamesOpenUi>();
    types.Add<InstructionFillUIWithItems, GetAmountItemLastLooted, GetSceneObjectParentParent>();

    // Combat and time of day keep their node classes in unnamed namespaces, so this file cannot
    // name them and has to go through a function. A new file of that kind needs both a declaration
    // in Registration.h and a call here; without the call its nodes do not reach the registry.
    RegisterCombatNodes(types);
    RegisterTimeOfDayNodes(types);
    RegisterQuestNodes(types);
    RegisterBagNodes(types);
    RegisterCharacterNodes(types);
    RegisterEquipmentNodes(types);
    RegisterEventNodes(types);
    RegisterFlowNodes(types);
    RegisterListVariableNodes(types);
    RegisterParentLookupNodes(types);
    RegisterSceneObjectNodes(types);
}

}  // namespace game
