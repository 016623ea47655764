/*
 * Registers the types of the actors module, a value kind for item references and the script nodes
 * that work with them, all through the one registry that the caller passes in.
 */
#include "platform/Module.h"

#include "platform/actors/Character.h"
#include "platform/actors/FollowShot.h"
#include "platform/actors/body/Figure.h"
#include "platform/actors/body/LimbSolver.h"
#include "platform/actors/body/Ragdoll.h"
#include "platform/actors/combat/Projectile.h"
#include "platform/actors/combat/Weapon.h"
#include "platform/actors/inventory/LootTable.h"
#include "platform/actors/nodes/ActorNodes.h"
#include "platform/actors/quests/QuestViews.h"
#include "platform/actors/stats/Traits.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/variables/Variable.h"

namespace platform {

void RegisterActorsTypes(TypeRegistry& types) {
    types.Add<Character, FollowShot, Figure, AvatarMask, LimbSolver, Ragdoll, BoneDismember>();
    types.Add<Weapon, ShooterWeapon, GetWeaponShooterCharacter, Projectile, Stat, Traits>();
    types.Add<Item, RuntimeItem, Bag, Merchant, LootTable>();
    types.Add<Quest, QuestsRepository, Journal, TQuestUI, QuestListUI>();
    ValueKind::Register<Ref<Item>>("item");

    // Each function adds the nodes of one area to the same registry, so they are not named in the
    // lists above.
    RegisterCharacterNodes(types);
    RegisterStatsNodes(types);
    RegisterInventoryNodes(types);
    RegisterQuestNodes(types);
}

}  // namespace platform
