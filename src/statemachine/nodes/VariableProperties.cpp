#include "statemachine/nodes/VariableProperties.h"

#include "platform/scripting/AssetGetters.h"
#include "statemachine/nodes/Registration.h"
#include "statemachine/variables/ValueLocalList.h"

namespace statemachine {
namespace {

// clang-format off
struct AnimationKind   : ReadAs<Ref<AnimationClip>>    { static constexpr auto TypeID = "animation-clip"; };
struct AudioKind       : ReadAs<Ref<AudioClip>>        { static constexpr auto TypeID = "audio-clip"; };
struct BoolKind        : ReadAs<bool>                  { static constexpr auto TypeID = "boolean"; };
struct ColorKind       : ReadAs<Color>                 { static constexpr auto TypeID = "color"; };
struct NumberKind      : ReadAs<double>                { static constexpr auto TypeID = "number"; };
struct MaterialKind    : ReadAs<Ref<Material>>         { static constexpr auto TypeID = "material"; };
struct SpriteKind      : ReadAs<std::optional<Sprite>> { static constexpr auto TypeID = "sprite"; };
struct TextKind        : ReadAs<std::string>           { static constexpr auto TypeID = "string"; };
struct TextureKind     : ReadAs<Ref<Texture>>          { static constexpr auto TypeID = "texture"; };
struct SceneObjectKind : ReadAs<Ref<SceneObject>>      { static constexpr auto TypeID = "game-object"; };
struct ListElementKind : ReadAs<Ref<SceneObject>>      { static constexpr auto TypeID = ValueLocalList::TYPE_ID; };
struct VectorKind      : ReadAs<Vector3>               { static constexpr auto TypeID = "vector3"; };
struct DirectionKind   : VectorKind {};
struct PositionKind    : VectorKind {};
struct ScaleKind       : VectorKind {};
// clang-format on

struct LookRotationKind : VectorKind {
    using Type = Quaternion;
    static Quaternion Read(const Value& value) { return Quaternion::LookRotation(value.As<Vector3>()); }
};

struct EulerKind : VectorKind {
    using Type = Quaternion;
    static Quaternion Read(const Value& value) { return Quaternion::Euler(value.As<Vector3>()); }
};

/// A text setter reads back the text form of whatever its variable holds.
struct TextFormKind : TextKind {
    static std::string Read(const Value& value) { return value.Text(); }
};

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
    table.AddGetters<DirectionKind>("GetDirectionStateMachine", "GetDirectionStateMachineRunner", Returns("Vector3"));
    table.AddGetters<MaterialKind>("GetMaterialStateMachine", "GetMaterialStateMachineRunner", Returns("Material"));
    table.AddGetters<PositionKind>("GetPositionStateMachine", "GetPositionStateMachineRunner", Returns("Vector3"));
    table.AddGetters<LookRotationKind>("GetRotationDirectionStateMachine", "GetRotationDirectionStateMachineRunner",
                                       Returns("direction vector", "Direction {0} Variable"));
    table.AddGetters<EulerKind>("GetRotationEulerStateMachine", "GetRotationEulerStateMachineRunner",
                                Returns("euler rotation", "Euler {0} Variable"));
    table.AddGetters<ScaleKind>("GetScaleStateMachine", "GetScaleStateMachineRunner", Returns("Vector3"));
    table.AddGetters<SpriteKind>("GetSpriteStateMachine", "GetSpriteStateMachineRunner", Returns("Sprite"));
    table.AddGetters<TextKind>("GetStringStateMachine", "GetStringStateMachineRunner", Returns("string"));
    table.AddGetters<TextureKind>("GetTextureStateMachine", "GetTextureStateMachineRunner", Returns("Texture"));

    PropertyTexts object = Returns("Scene Object");
    object.Namespace = kVariablesNamespace;
    table.AddGetters<SceneObjectKind>("GetSceneObjectStateMachine", "GetSceneObjectStateMachineRunner", object);
    table.Add<StateMachineGetter<ListElementKind, FieldGetStateMachineList>>(
        "GetSceneObjectStateMachineList", "State Machine",
        {"Returns the Scene Object value of a State Machine Runner List Variable", "State Machine List Variable"});
}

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
    table.AddSetters<TextFormKind>("SetStringStateMachine", "SetStringStateMachineRunner", Sets("string"));
    table.AddSetters<TextureKind>("SetTextureStateMachine", "SetTextureStateMachineRunner", Sets("Texture"));
    table.AddSetters<VectorKind>("SetVector3StateMachine", "SetVector3StateMachineRunner", Sets("Vector3"));
}

}  // namespace

void RegisterVariableProperties(TypeRegistry& types) {
    ValueLocalList::Kind();
    types.Add<GetNodeStateMachine, PropertyTypeGetList, ValueLocalList>();

    PropertyTable table(types);
    AddGetters(table);
    AddSetters(table);
}

}  // namespace statemachine
