/*
 * Compares the title, category and display text of instructions, conditions, getters and events
 * with tables, then exercises them with nothing to work on. A row flows through LoadBare, which
 * builds the node and checks its type texts, and then into the test of its kind, which checks the
 * display text where there is one and runs the node. Instructions, conditions and getters get
 * empty arguments, whereas events are placed in a real trigger on an object of their own. Log
 * entries are part of the result, so an unexpected complaint can fail a test too.
 */
#include "game/GameTest.h"
#include "game/nodes/GetSceneObjectParentParent.h"

namespace game {
namespace {

// Holds pointers to string literals. Comparing two of these with == would compare addresses, which
// is why the tests wrap the other side in std::string_view.
struct Texts {
    const char* Type;
    const char* Title;
    const char* Category;
    // The rows for events leave this out, and their test does not read it.
    const char* Shown = "";  // in a list, while every field has its default
};

/// Loads each node of the game from nothing but its name, in a scene without a player or a sky.
class CatalogueTest : public GameTest {
protected:
    // Kind is the base class to read through, and the row decides the concrete class. The checks
    // do not stop the test, so a single run lists all rows that differ, with the type named in the
    // message.
    template <class Kind>
    static std::shared_ptr<Kind> LoadBare(const Texts& texts) {
        // Dump turns the name into a quoted JSON string, so the reader gets a type and no fields.
        // The checks then run on a clone, which means that a class whose copy loses its type or
        // its defaults fails here as well.
        const auto node = Clone(*Read<std::shared_ptr<Kind>>(Json(texts.Type).Dump()));
        EXPECT_EQ(node->GetType().Title, texts.Title) << texts.Type;
        EXPECT_EQ(node->GetType().Category, texts.Category) << texts.Type;
        return node;
    }
};

TEST_F(CatalogueTest, InstructionsHaveTheirTextsAndEndWithoutTheirObjects) {
    // The texts are compared character for character, spelling and punctuation included, so a
    // changed title or category has to be changed here too. A type without a title shows its own
    // name, as TestAction does. "(none)" stands for a reference that is not set, and default
    // numbers appear in the text, such as the 5 units of the target search.
    const Texts nodes[] = {
        {"CalculateAmmoMag", "", "", "CalculateAmmoMag"},
        {"ExplosiveRagdollMode", "Explosive Ragdoll Mode", "Ragdoll/Explosive Ragdoll Mode", "Explosive Ragdoll Mode"},
        {"InstructionRagdollMode", "Set Ragdoll Mode", "Ragdoll/Set Ragdoll Mode", "Set Ragdoll Mode"},
        {"InstructionAutoGetUp", "Set Auto Get Up", "Ragdoll/Set Auto Get Up", "Set Auto Get Up"},
        {"QuestFilterShow", "Quest Filter", "Quests/Quest Filter", "Filter Quest List UI to: Active"},
        {"welkin_action", "Some Welkin action", "Perso/welkin/change time & weather", "Some Welkin action"},
        {"SetDateTimeWelkin", "Some Welkin action", "Welkin/change time & weather", "Some Welkin action"},
        {"InstructionInventoryAddNItems", "Add Multiple Items", "Inventory/Add Multiple Items", "Add (none) to (none)"},
        {"InstructionInventoryRemoveNItems", "Remove Multiple Items", "Inventory/Remove Multiple Items",
         "Remover (none) de Player"},
        {"InstructionInventoryEquipItemOrStack", "Equip Item or Stack", "Inventory/Equipment/Equip Item or Stack",
         "Equip (none) item or stack from Player"},
        {"InstructionInventoryDropAllFromBag", "Drop all items from Bag", "Inventory/Bag/Drop all From Bag",
         "Drop items from Player"},
        {"DropItemToTarget", "Drop Item To Target", "Inventory/Bags/Drop Item To Target",
         "Drop from (none) to this (none)"},
        {"InstructionBuyItem", "Buy Item", "Inventory/Bags/Buy Item", "Buy (none) from Player to Player"},
        {"InstructionGetItemProperties", "Get Item Properties", "Inventory/Get Item Properties",
         "Get properties of (none)"},
        {"InstructionFillUIWithItems", "Fill UI with Item", "$quillmere/Inventory/Fill UI with Items",
         "Fill UI with Item"},
        {"InstructionIfElseContainerUpdated", "If Else Container Updated", "Logic/If Else Container Updated",
         "If / Else"},
        {"InstructionLoopInstructions", "Loop Next Instructions", "Variables/Loop Next Instructions",
         "Loop the next 0 instructions 0 times"},
        {"InstructionLoopForInstruction", "Loop For Instruction", "Variables/Loop For Instruction", "Loop 0 times"},
        {"InstructionVariablesLoopGetIndex", "Loop List Get Index", "Variables/Loop List Get Index", "Loop Self"},
        {"InstructionLogicRunRandomActions", "Run Random Actions", "Logic/Run Random Actions",
         "Run (none)'s random children actions and wait"},
        {"InstructionLogicRunActionsArgs", "Run Actions with Args", "Logic/Run Actions with Args",
         "Run (none) with Args and wait"},
        {"InstructionCommonTimeWaitAnimationClip", "Wait Seconds Animation Clip", "Time/Wait Seconds Anim Clip",
         "Wait using (none) duration"},
        {"InstructionCharacterGatherCandidateTargetsInRange", "Gather Target Candidates In Range",
         "Character/Gather Target Candidates In Range", "Gather Canditate Targets within 5 units around Player"},
        {"InstructionCharacterGestureExtended", "Play Gesture (Extended)",
         "Characters/Animation/Play Gesture (Extended)", "Gesture (none) on Player"},
        {"InstructionCharacterGesturePropertyType", "Play Gesture (Property)",
         "Characters/Animation/Play Gesture (Property)", "Gesture (none) on Player"},
        {"InstructionCharacterRemovePropFromBone", "Remove Prop From Bone", "Characters/Visuals/Remove Prop From Bone",
         "Remove Prop from RightHand of Player"},
        {"InstructionTransformChangePositionExtended", "Change Position Extended",
         "Transforms/Change Position Extended", "Move (none) = (0, 1, 0)"},
        {"InstructionTransformSetLocalPosition", "Set Local Position", "Transforms/Set Local Position",
         "Set (none)'s Position to: (0, 0, 0)"},
        {"InstructionSetRigidbodyInterpolation", "Set Rigidbody Interpolation", "Physics 3D/Set Interpolation",
         "Set Self to None interpolation"},
        {"InstructionPhysics3DOverlapSphereCanHitTigger", "Overlap Sphere 3D Can Hit Tigger",
         "Physics 3D/Overlap Sphere 3D Can Hit Tigger", "Overlap Sphere at Player"},
        {"InstructionPhysics3DOverlapSphereUseQueryTriggerInteraction",
         "Overlap Sphere 3D Use Query Trigger Interaction",
         "Physics 3D/Overlap Sphere 3D Use Query Trigger Interaction", "Overlap Sphere at Player use UseGlobal"},
        {"TestAction", "", "", "TestAction"},
        {"InstructionDontDestroySceneObject", "Don't Destroy", "Game Objects/Don't Destroy", "Don't Destroy (none)"},
        {"InstructionRendererChangeListMaterial", "Change of List Objects Material",
         "Renderer/Change of List Objects Material", "Change Materials on Objects to (none)"},
        {"InstructionCommonAudioSourcePlay", "Play Audio Source", "Audio/Play Audio Source",
         "Play SFX: (none) on (none)"},
        {"InstructionSetAllActiveFomList", "Set all Active from List", "Application/Set all Active from List",
         "Set all Active from List"},
        {"InstructionVariablesRemoveSceneObjectFromList", "Remove SceneObject From List",
         "Variables/Remove SceneObject From List", "Remove (none) from Self"},
        {"InstructionSceneObjectFindComponentFromParent", "Find Component In Parent",
         "Game Objects/Find Component from Parent", "Find (none) from (none)'s parent"},
    };
    for (const Texts& texts : nodes) {
        const auto node = LoadBare<Instruction>(texts);
        // Checked before Run, so the text reflects the untouched defaults.
        EXPECT_EQ(node->Title(), texts.Shown);
        // Comparing with a string_view compares the characters, not the pointers.
        const bool pauses = texts.Type == std::string_view("QuestFilterShow");
        // Two bools that must differ: an instruction has to be done at once unless it is
        // QuestFilterShow, which must still be pending. Instructions whose text ends in "and wait"
        // finish immediately too, because with empty arguments they have nothing to wait for.
        EXPECT_NE(node->Run({}).IsDone(), pauses) << texts.Type;
    }
    // These are the complaints that the runs above are allowed to log. TakeLog removes what it
    // finds, so the order matters: first take the expected entries, then require that the log is
    // empty.
    for (const char* complaint : {"Item is null", "canvas prefab is not assigned", "SceneObject is null"}) {
        EXPECT_TRUE(TakeLog(complaint));
    }
    // Any other message from any row fails here. An instruction that starts to log when its
    // objects are missing therefore needs its text in the list above.
    EXPECT_TRUE(LogEntries.empty());
}

TEST_F(CatalogueTest, ConditionsHaveTheirTextsAndOnlyThePlaceholdersPassWithoutObjects) {
    // Titles and categories need not be unique: the last two rows share one category and differ in
    // title and text.
    const Texts nodes[] = {
        {"OnReloadWeapon", "", "", "OnReloadWeapon"},
        {"RagdollModeState", "Find Ragdoll Comp", "Ragdoll/Find Ragdoll Comp", "Find Ragdoll Comp"},
        {"SetFirstTarget", "Set First Target", "Characters/Combat/Targeting/Set First Target", "Set First Target"},
        {"ConditionQuestsIsAnyQuestTracked", "Is Any Quest Tracked", "Quests/Is Any Quest Tracked",
         "Is Any Quest Tracked"},
        {"ConditionQuestsIsQuestTracked", "Is Quest Tracked", "Quests/Is Quest Tracked", "is (none) Tracked"},
        {"ConditionWelkinOnTime", "", "", "ConditionWelkinOnTime"},
        {"ConditionNightWelkin3", "", "", "ConditionNightWelkin3"},
        {"ConditionInventoryIsEquippedAt", "Is Equipped at Index", "Inventory/Equipment/Is Equipped at Index",
         "is (none) on Player[0]"},
        {"ConditionInventoryIsEquippedIndex", "Is Equipped at Slot", "Inventory/Equipment/Is Equipped at Slot",
         "has Equipped at 0 on Player"},
        {"ConditionMeleeAnyWeaponEquipped", "Has Any Weapon Equipped", "Characters/Combat/Has Any Weapon Equipped",
         "has Player Weapon equipped"},
        {"ConditionShooterHasEquipped", "Has Equipped Shooter Weapon", "Shooter/Has Equipped Shooter Weapon",
         "has Player Equipped (none)"},
        {"ConditionListVariableContainsSceneObject", "List Variable Contains Scene Object",
         "Variables/List Variable Contains SceneObject", "Self contains (none)"},
        {"ConditionListVariableSceneObjectActive", "List Variable Scene Object Active/Not",
         "Variables/List Variable Contains SceneObject", "Self is Active? if Active destroy"},
    };
    // Collects the names of the conditions that hold, instead of checking row by row, so that a
    // failure shows the complete set at once.
    std::vector<std::string> passed;
    for (const Texts& texts : nodes) {
        const auto node = LoadBare<Condition>(texts);
        EXPECT_EQ(node->Summary(), texts.Shown);
        // Empty arguments mean that there is no self and no target, and a condition that needs one
        // has to answer false instead of failing.
        if (node->Run({})) passed.push_back(texts.Type);
    }
    // ElementsAre checks the number and the order as well, and the order is that of the table.
    // Moving these two rows, or adding another condition that holds without objects, requires a
    // change here.
    EXPECT_THAT(passed, testing::ElementsAre("OnReloadWeapon", "RagdollModeState"));
}

TEST_F(CatalogueTest, GettersHaveTheirTextsAndFindNothingWithoutObjects) {
    // The display text is a sentence of its own and often differs from the title: "Parent's
    // Parent" is shown as "Parent's parent of (none)", with the unset reference at the end.
    const Texts nodes[] = {
        {"GetAmountItemLastLooted", "Last Amount Item Looted", "Inventory/Last Item Looted", "Item[Last Looted]"},
        {"GetSceneObjectParentWithComponent", "Parent With Component", "Transforms/Parent With Component",
         "Parent of (none) with (none)"},
        {"GetSceneObjectSelfParentWithCharacter", "Self Parent With Character", "Self Parent With Character",
         "Self Parent with Character"},
        {"GetSceneObjectTargetParentWithCharacter", "Target Parent With Character", "Target Parent With Character",
         "Target Parent with Character"},
        {"GetSceneObjectSelfParentWithTraits", "Self Parent With Traits", "Self Parent With Traits",
         "Self Parent with Traits"},
        {"GetSceneObjectTargetParentWithTraits", "Target Parent With Traits", "Target Parent With Traits",
         "Target Parent with Traits"},
        {"GetSceneObjectParentParent", "Parent's Parent", "Transforms/Parent's Parent", "Parent's parent of (none)"},
    };
    for (const Texts& texts : nodes) {
        const auto node = LoadBare<Getter>(texts);
        EXPECT_EQ(node->String(), texts.Shown);
        // The boxed result is converted to an object reference, which must be null. The looted
        // amount goes through the same conversion and has to come out null as well, so the loop
        // needs no special case for it.
        EXPECT_FALSE(node->GetBoxed({}).As<Ref<SceneObject>>());
    }
    // Create builds the getter in code, without JSON. It must show the same text as the one loaded
    // by name, so both ways have to agree on the defaults.
    EXPECT_EQ(GetSceneObjectParentParent::Create().ToString(), "Parent's parent of (none)");
}

TEST_F(CatalogueTest, EventsHaveTheirTextsAndLiveOnAnObjectThatHasNothingElse) {
    const Texts nodes[] = {
        {"EventInventoryEquipSlot", "On Equip Slot Remove Item", "Inventory/Equipment/Equip Slot"},
        {"EventInventoryOnEquipSlot", "On Equip Slot", "Inventory/Equipment/On Equip Slot"},
        {"EventOnInputSystemInteraction", "On Input System Interaction", "Input/On Input System Interaction"},
        {"EventTriggerEnterLayer", "On Trigger Enter Layer", "Physics/On Trigger Enter Layer"},
        {"EventUIOnButtonClick", "On Button Click", "UI/On Button Click"},
        {"EventOnDestroy", "On Destroy", "Lifecycle/On Destroy"},
        {"EventParticleCollisionTag", "On Particle Collision Tag", "Physics/On Particle Collision Tag"},
    };
    for (const Texts& texts : nodes) {
        // Only the checks inside matter here; the returned event is dropped, and the trigger below
        // builds its own from the same name.
        LoadBare<Event>(texts);
        // The object gets a trigger and no collider, button or inventory, and the trigger's list
        // does nothing but log "fired". An event that relies on another component must cope with
        // its absence when the trigger comes to life.
        const Ref<Trigger> trigger = AddTrigger(Json(texts.Type).Dump(), List({Say("fired")}));
        // Gives the trigger time to start and an event that fires by mistake time to run its list
        // before the log is checked.
        RunFrames(2);
        EXPECT_FALSE(TakeLog("fired")) << texts.Type;
        // The owner is destroyed along with its trigger, so that the next row starts without a
        // listener left over from this one.
        Destroy(trigger->Owner());
        // The log is read only after another frame, so that the destruction and a list it sets off
        // have run.
        RunFrames();
        // Compares two bools and so checks both directions: EventOnDestroy must have fired, and
        // the others must have stayed silent even while being torn down. Taking the entry also
        // keeps it from being counted for the next row.
        EXPECT_EQ(TakeLog("fired"), texts.Type == std::string_view("EventOnDestroy")) << texts.Type;
    }
}

}  // namespace
}  // namespace game
