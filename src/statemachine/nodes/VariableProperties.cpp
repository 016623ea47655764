#include "statemachine/nodes/VariableProperties.h"

#include "statemachine/nodes/Registration.h"

namespace statemachine {
namespace {

void AddGetters(PropertyTable& table) {
    table.AddGetters<AnimationKind>(
        {"GetAnimationStateMachine", "Returns the Animation Clip value of a State Machine Variable"},
        {"GetAnimationStateMachineRunner", "Returns the Animation Clip value of a State Machine Runner Variable"});
    table.AddGetters<AudioKind>(
        {"GetAudioClipStateMachine", "Returns the Audio Clip value of a State Machine Variable"},
        {"GetAudioClipStateMachineRunner", "Returns the Audio Clip value of a State Machine Runner Variable"});
    table.AddGetters<BoolKind>(
        {"GetBoolStateMachine", "Returns the boolean value of a State Machine Variable"},
        {"GetBoolStateMachineRunner", "Returns the boolean value of a State Machine Runner Variable"});
    table.AddGetters<ColorKind>(
        {"GetColorStateMachine", "Returns the Color value of a State Machine Variable"},
        {"GetColorStateMachineRunner", "Returns the Color value of a State Machine Runner Variable"});
    table.AddGetters<NumberKind>(
        {"GetDecimalStateMachine", "Returns the decimal value of a State Machine Variable"},
        {"GetDecimalStateMachineRunner", "Returns the decimal value of a State Machine Runner Variable"});
    table.AddGetters<DirectionKind>(
        {"GetDirectionStateMachine", "Returns the Vector3 value of a State Machine Variable"},
        {"GetDirectionStateMachineRunner", "Returns the Vector3 value of a State Machine Runner Variable"});
    table.AddGetters<MaterialKind>(
        {"GetMaterialStateMachine", "Returns the Material value of a State Machine Variable"},
        {"GetMaterialStateMachineRunner", "Returns the Material value of a State Machine Runner Variable"});
    table.AddGetters<PositionKind>(
        {"GetPositionStateMachine", "Returns the Vector3 value of a State Machine Variable"},
        {"GetPositionStateMachineRunner", "Returns the Vector3 value of a State Machine Runner Variable"});
    table.AddGetters<LookRotationKind>(
        {"GetRotationDirectionStateMachine",
         "Returns the direction vector value of a State Machine Variable",
         {"Direction State Machine Variable", "Variables/Direction State Machine Variable"}},
        {"GetRotationDirectionStateMachineRunner",
         "Returns the direction vector value of a State Machine Runner Variable",
         {"Direction State Machine Runner Variable", "Variables/Direction State Machine Runner Variable"}});
    table.AddGetters<EulerKind>(
        {"GetRotationEulerStateMachine",
         "Returns the euler rotation value of a State Machine Variable",
         {"Euler State Machine Variable", "Variables/Euler State Machine Variable"}},
        {"GetRotationEulerStateMachineRunner",
         "Returns the euler rotation value of a State Machine Runner Variable",
         {"Euler State Machine Runner Variable", "Variables/Euler State Machine Runner Variable"}});
    table.AddGetters<ScaleKind>(
        {"GetScaleStateMachine", "Returns the Vector3 value of a State Machine Variable"},
        {"GetScaleStateMachineRunner", "Returns the Vector3 value of a State Machine Runner Variable"});
    table.AddGetters<SpriteKind>(
        {"GetSpriteStateMachine", "Returns the Sprite value of a State Machine Variable"},
        {"GetSpriteStateMachineRunner", "Returns the Sprite value of a State Machine Runner Variable"});
    table.AddGetters<TextKind>(
        {"GetStringStateMachine", "Returns the string value of a State Machine Variable"},
        {"GetStringStateMachineRunner", "Returns the string value of a State Machine Runner Variable"});
    table.AddGetters<TextureKind>(
        {"GetTextureStateMachine", "Returns the Texture value of a State Machine Variable"},
        {"GetTextureStateMachineRunner", "Returns the Texture value of a State Machine Runner Variable"});
    table.Add<StateMachineGetter<ListElementKind, FieldGetStateMachineList>>(
        {"GetSceneObjectStateMachineList",
         "Returns the Scene Object value of a State Machine Runner List Variable",
         {"State Machine List Variable", "Variables/State Machine List Variable"}},
        kStateMachineRunnerVariable);
}

void AddSceneObjectGetters(PropertyTable& table) {
    table.AddGetters<SceneObjectKind>(
        {"GetSceneObjectStateMachine", "Returns the Scene Object value of a State Machine Variable"},
        {"GetSceneObjectStateMachineRunner", "Returns the Scene Object value of a State Machine Runner Variable"});
}

void AddSetters(PropertyTable& table) {
    table.AddSetters<AnimationKind>(
        {"SetAnimationStateMachine", "Sets the Animation Clip value of a State Machine Variable"},
        {"SetAnimationStateMachineRunner", "Sets the Animation Clip value of a State Machine Runner Variable"});
    table.AddSetters<BoolKind>(
        {"SetBoolStateMachine", "Sets the boolean value of a State Machine Variable"},
        {"SetBoolStateMachineRunner", "Sets the boolean value of a State Machine Runner Variable"});
    table.AddSetters<ColorKind>(
        {"SetColorStateMachine", "Sets the Color value of a State Machine Variable"},
        {"SetColorStateMachineRunner", "Sets the Color value of a State Machine Runner Variable"});
    table.AddSetters<NumberKind>(
        {"SetNumberStateMachine", "Sets the numeric value of a State Machine Variable"},
        {"SetNumberStateMachineRunner", "Sets the numeric value of a State Machine Runner Variable"});
    table.AddSetters<SceneObjectKind>(
        {"SetSceneObjectStateMachine", "Sets the Scene Object value of a State Machine Variable"},
        {"SetSceneObjectStateMachineRunner", "Sets the Scene Object value of a State Machine Runner Variable"});
    table.AddSetters<MaterialKind>(
        {"SetMaterialStateMachine", "Sets the Material value of a State Machine Variable"},
        {"SetMaterialStateMachineRunner", "Sets the Material value of a State Machine Runner Variable"});
    table.AddSetters<SpriteKind>(
        {"SetSpriteStateMachine", "Sets the Sprite value of a State Machine Variable"},
        {"SetSpriteStateMachineRunner", "Sets the Sprite value of a State Machine Runner Variable"});
    table.AddSetters<TextFormKind>(
        {"SetStringStateMachine", "Sets the string value of a State Machine Variable"},
        {"SetStringStateMachineRunner", "Sets the string value of a State Machine Runner Variable"});
    table.AddSetters<TextureKind>(
        {"SetTextureStateMachine", "Sets the Texture value of a State Machine Variable"},
        {"SetTextureStateMachineRunner", "Sets the Texture value of a State Machine Runner Variable"});
    table.AddSetters<VectorKind>(
        {"SetVector3StateMachine", "Sets the Vector3 value of a State Machine Variable"},
        {"SetVector3StateMachineRunner", "Sets the Vector3 value of a State Machine Runner Variable"});
}

}  // namespace

void RegisterVariableProperties(TypeRegistry& types) {
    ValueLocalList::Kind();
    types.Add<GetNodeStateMachine, PropertyTypeGetList, ValueLocalList>();

    PropertyTable table(types);
    AddGetters(table);
    AddSetters(table);
    PropertyTable objects(types, kVariablesNamespace);
    AddSceneObjectGetters(objects);
}

}  // namespace statemachine
