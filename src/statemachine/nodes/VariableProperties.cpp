/*
 * Registers the getters and setters for graph variables of the general kinds, such as numbers,
 * colours, vectors and scene objects. Each table row pairs a kind, which fixes the variable type
 * and how a value is read, with the registered names of its asset and runner flavours. The texts
 * keep their {0} until `PropertyTable::Add` fills in the flavour.
 */
#include "statemachine/nodes/VariableProperties.h"

#include "statemachine/nodes/Registration.h"

namespace statemachine {
namespace {

// Only `words` is inserted here. Returns("Color") gives "Returns the Color value of a {0}
// Variable", which later ends in "State Machine Variable" or "State Machine Runner Variable".
PropertyTexts Returns(const std::string& words, std::string_view title = "{0} Variable") {
    return {"Returns the " + words + " value of a {0} Variable", title};
}

PropertyTexts Sets(const std::string& words) {
    return {"Sets the " + words + " value of a {0} Variable"};
}

void AddGetters(PropertyTable& table) {
    table.AddGetters<AnimationKind>("GetAnimationStateMachine", "GetAnimationStateMachineRunner",
                                    Returns("Animation Clip"));
    table.AddGetters<AudioKind>("GetAudioClipStateMachine", "GetAudioClipStateMachineRunner", Returns("Audio Clip"));
    table.AddGetters<BoolKind>("GetBoolStateMachine", "GetBoolStateMachineRunner", Returns("boolean"));
    table.AddGetters<ColorKind>("GetColorStateMachine", "GetColorStateMachineRunner", Returns("Color"));
    table.AddGetters<NumberKind>("GetDecimalStateMachine", "GetDecimalStateMachineRunner", Returns("decimal"));
    // Direction, position and scale all read "vector3" variables in the same way. Their separate
    // kinds make each getter a C++ class of its own.
    table.AddGetters<DirectionKind>("GetDirectionStateMachine", "GetDirectionStateMachineRunner", Returns("Vector3"));
    table.AddGetters<MaterialKind>("GetMaterialStateMachine", "GetMaterialStateMachineRunner", Returns("Material"));
    table.AddGetters<PositionKind>("GetPositionStateMachine", "GetPositionStateMachineRunner", Returns("Vector3"));
    // This and the Euler getter both turn a "vector3" variable into a rotation, one taking it as a
    // direction to look along and the other as angles. Their titles differ so that designers can
    // tell them apart.
    table.AddGetters<LookRotationKind>("GetRotationDirectionStateMachine", "GetRotationDirectionStateMachineRunner",
                                       Returns("direction vector", "Direction {0} Variable"));
    table.AddGetters<EulerKind>("GetRotationEulerStateMachine", "GetRotationEulerStateMachineRunner",
                                Returns("euler rotation", "Euler {0} Variable"));
    table.AddGetters<ScaleKind>("GetScaleStateMachine", "GetScaleStateMachineRunner", Returns("Vector3"));
    table.AddGetters<SpriteKind>("GetSpriteStateMachine", "GetSpriteStateMachineRunner", Returns("Sprite"));
    table.AddGetters<TextKind>("GetStringStateMachine", "GetStringStateMachineRunner", Returns("string"));
    table.AddGetters<TextureKind>("GetTextureStateMachine", "GetTextureStateMachineRunner", Returns("Texture"));

    // A named copy is needed because `Returns` leaves the namespace at its default.
    PropertyTexts object = Returns("Scene Object");
    object.Namespace = kVariablesNamespace;
    table.AddGetters<SceneObjectKind>("GetSceneObjectStateMachine", "GetSceneObjectStateMachineRunner", object);
    // Has no asset counterpart, so it is added singly and not as a pair. The flavour argument has
    // no effect, since neither text contains {0}.
    table.Add<StateMachineGetter<ListElementKind, FieldGetStateMachineList>>(
        "GetSceneObjectStateMachineList", "State Machine",
        {"Returns the Scene Object value of a State Machine Runner List Variable", "State Machine List Variable"});
}

// Audio clips have a getter but no setter. Vectors have one setter in place of the getters for
// direction, position, scale and rotation.
void AddSetters(PropertyTable& table) {
    table.AddSetters<AnimationKind>("SetAnimationStateMachine", "SetAnimationStateMachineRunner",
                                    Sets("Animation Clip"));
    table.AddSetters<BoolKind>("SetBoolStateMachine", "SetBoolStateMachineRunner", Sets("boolean"));
    table.AddSetters<ColorKind>("SetColorStateMachine", "SetColorStateMachineRunner", Sets("Color"));
    table.AddSetters<NumberKind>("SetNumberStateMachine", "SetNumberStateMachineRunner", Sets("numeric"));
    table.AddSetters<SceneObjectKind>("SetSceneObjectStateMachine", "SetSceneObjectStateMachineRunner",
                                      Sets("Scene Object"));
    table.AddSetters<MaterialKind>("SetMaterialStateMachine", "SetMaterialStateMachineRunner", Sets("Material"));
    table.AddSetters<SpriteKind>("SetSpriteStateMachine", "SetSpriteStateMachineRunner", Sets("Sprite"));
    // `TextFormKind` affects only reading back; the variable offered is still of the kind
    // "string", and writing stores the text as it is.
    table.AddSetters<TextFormKind>("SetStringStateMachine", "SetStringStateMachineRunner", Sets("string"));
    table.AddSetters<TextureKind>("SetTextureStateMachine", "SetTextureStateMachineRunner", Sets("Texture"));
    table.AddSetters<VectorKind>("SetVector3StateMachine", "SetVector3StateMachineRunner", Sets("Vector3"));
}

}  // namespace

void RegisterVariableProperties(TypeRegistry& types) {
    // Called for its effect, as the result is dropped. It runs ahead of `AddGetters`, whose list
    // getter builds its field with `ValueLocalList::TYPE_ID`.
    ValueLocalList::Kind();
    // These types get no explicit name here, unlike the properties that the table adds.
    types.Add<GetNodeStateMachine, PropertyTypeGetList, ValueLocalList>();

    PropertyTable table(types);
    AddGetters(table);
    AddSetters(table);
}

}  // namespace statemachine
