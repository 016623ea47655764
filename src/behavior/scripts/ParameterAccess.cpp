/*
 * Gives scripts typed access to the named parameters of a processor. Each registered getter or
 * setter is one ParameterAccess instantiation bound to a conversion function, which decides how
 * strictly a stored Value is read. Reading goes through ParameterAccess::Get, which finds the
 * processor and then converts; writing goes through ParameterSetter::Set, which wraps the value
 * without any conversion.
 */
#include "behavior/scripts/ParameterAccess.h"

#include "behavior/Registration.h"
#include "platform/render/Material.h"
#include "platform/scripting/Setter.h"
#include "platform/ui/Sprite.h"

namespace behavior {
namespace {

using ObjectRef = Ref<SceneObject>;
using MaybeSprite = std::optional<Sprite>;
using TextureRef = Ref<Texture>;

// A setter can be read as well, through the inherited Get, and that is the only use of the
// conversion it is given. Without a processor, Set does nothing. The base depends on T, hence the
// "this->" and "template" in the body.
template <class T>
struct ParameterSetter final : ParameterAccess<ValueSetter, T> {
    using ParameterAccess<ValueSetter, T>::ParameterAccess;

    void Set(T value, const Args& args) const override {
        if (const Ref<Processor> processor = this->m_Processor.template Get<Processor>(args)) {
            processor->GetRuntimeData().SetParameter(this->m_Name, Value::Of(value));
        }
    }
};

// None is let through because a parameter that does not exist arrives as none. Any other type
// mismatch throws: text read as a Color ends in InvalidCast.
template <class T>
T Exactly(const Value& value) {
    if (value.IsNone() || value.Is<T>()) return value.As<T>();
    throw InvalidCast(Format("a parameter that holds {0} cannot be read as a {1}", value, ShortTypeName(typeid(T))));
}

// Adds no type check of its own; a value of another type is left to Value::As.
template <class T>
T OrNone(const Value& value) {
    return value.As<T>();
}

std::string AsText(const Value& value) {
    return value.Text();
}

// A number is tried first: 0 is false, 0.5 is true. Then the words "True" and "False" count in any
// letter case. Whatever is left must be a bool or none, so text such as "yes" throws in Exactly.
bool AsTruth(const Value& value) {
    if (const auto number = value.To<double>()) return *number != 0;
    if (const auto text = value.To<std::string>()) {
        if (EqualsIgnoringCase(*text, "True")) return true;
        if (EqualsIgnoringCase(*text, "False")) return false;
    }
    return Exactly<bool>(value);
}

// The parameter holds Euler angles as a Vector3; one that holds a Quaternion throws.
Quaternion AsRotation(const Value& value) {
    return Quaternion::Euler(Exactly<Vector3>(value));
}

// A Vector3 becomes a fixed position, and anything else is read as a reference to a scene object.
Location AsLocation(const Value& value) {
    return value.Is<Vector3>() ? Location{value.As<Vector3>()} : Location::Of(value.As<ObjectRef>());
}

template <class Access>
void Label(TypeBuilder<Access> type, std::string_view description) {
    type.Namespace(kNamespace).Title("Parameter").Category("Behavior/Parameter").Description(description);
}

// `withoutProcessor` is returned as it stands when no processor is found. A missing parameter on
// an existing processor goes through `convert` instead.
template <class T>
void AddGetter(TypeRegistry& types, std::string_view name, T (*convert)(const Value&), std::string_view what,
               T withoutProcessor = Neutral<T>()) {
    Label(types.AddRow<ParameterGetter<T>>(name, convert, withoutProcessor),
          Format("Returns the {0} value from a Processor's Parameter", what));
}

template <class T>
void AddSetter(TypeRegistry& types, std::string_view name, T (*convert)(const Value&), std::string_view what) {
    Label(types.AddRow<ParameterSetter<T>>(name, convert),
          Format("Sets the {0} value of a Processor's Parameter", what));
}

}  // namespace

// Fixing the conversion here makes the type default-constructible, whereas the rows added by
// AddGetter are handed theirs at registration.
GetDecimalParameter::GetDecimalParameter() : ParameterAccess(Exactly<double>) {}

NumberGetterField GetDecimalParameter::Create() {
    return New<GetDecimalParameter>();
}

GetLocationParameter::GetLocationParameter() : ParameterAccess(AsLocation) {}

LocationGetterField GetLocationParameter::Create() {
    return New<GetLocationParameter>();
}

void RegisterParameterAccess(TypeRegistry& types) {
    Label(AddType<GetDecimalParameter>(types), "Returns the numeric value from a Processor's Parameter");
    Label(AddType<GetLocationParameter>(types),
          "Returns the Scene Object, Marker or Vector3 location value from a Processor's Parameter");
    AddGetter(types, "GetBoolParameter", AsTruth, "boolean");
    AddGetter(types, "GetColorParameter", Exactly<Color>, "Color");
    AddGetter(types, "GetDirectionParameter", Exactly<Vector3>, "Vector3");
    AddGetter(types, "GetSceneObjectParameter", OrNone<ObjectRef>, "Scene Object");
    AddGetter(types, "GetPositionParameter", Exactly<Vector3>, "Vector3");
    // Without a processor the result is this all-zero quaternion and not the identity, so callers
    // must not take it for "no rotation".
    AddGetter(types, "GetRotationParameter", AsRotation, "Euler rotation Vector3", Quaternion{0, 0, 0, 0});
    AddGetter(types, "GetSpriteParameter", OrNone<MaybeSprite>, "Sprite");
    AddGetter(types, "GetStringParameter", AsText, "String");
    AddGetter(types, "GetTextureParameter", OrNone<TextureRef>, "Texture");

    // Stricter than the getter of the same kind: GetBoolParameter accepts numbers and the words
    // for true and false, while reading through this setter accepts only a bool or none.
    AddSetter(types, "SetBoolParameter", Exactly<bool>, "boolean");
    AddSetter(types, "SetColorParameter", Exactly<Color>, "color");
    AddSetter(types, "SetSceneObjectParameter", OrNone<ObjectRef>, "Scene Object");
    AddSetter(types, "SetNumberParameter", Exactly<double>, "numeric");
    AddSetter(types, "SetSpriteParameter", OrNone<MaybeSprite>, "Sprite");
    AddSetter(types, "SetStringParameter", AsText, "String");
    AddSetter(types, "SetTextureParameter", OrNone<TextureRef>, "Texture");
    AddSetter(types, "SetVector3Parameter", Exactly<Vector3>, "Vector3");
}

}  // namespace behavior
