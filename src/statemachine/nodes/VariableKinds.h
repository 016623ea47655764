#pragma once

#include "platform/actors/inventory/Item.h"
#include "platform/scripting/AssetGetters.h"
#include "statemachine/variables/ValueLocalList.h"

namespace statemachine {

/// The base of the `Kind` of a property, which adds the `TypeID` of the variables that designers may pick. A value of
/// another kind reads as the neutral one.
template <class T>
struct ReadAs {
    using Type = T;

    static T Read(const Value& value) { return value.As<T>(); }
};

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

struct ItemKind : ReadAs<Ref<Item>> {
    static constexpr auto TypeID = "item";
};

/// A variable of the kind "item" would drop one particular item, so these have a kind of their own. It is not saved.
struct RuntimeItemKind : ReadAs<std::shared_ptr<RuntimeItem>> {
    static constexpr auto TypeID = "runtime-item";
};

struct ItemOfRuntimeItemKind : RuntimeItemKind {
    using Type = Ref<Item>;
    static Ref<Item> Read(const Value& value) {
        const std::shared_ptr<RuntimeItem> held = RuntimeItemKind::Read(value);
        return held ? held->Item : nullptr;
    }
};

}  // namespace statemachine
