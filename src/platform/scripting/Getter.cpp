/*
 * Turns the JSON of a script field into a getter and converts the values that getters give.
 * `ReadGetter` lets `ReadAnyGetter` choose by the form of the JSON, then checks that the getter's
 * kind fits the field; null means that the JSON has none of the getter forms.
 * `RegisterRoleGetters` has to run before a role such as "@self" is read, because `NewGetter`
 * finds types by name.
 */
#include "platform/scripting/Getter.h"

#include "platform/core/Text.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/scripting/nodes/Registration.h"

namespace platform {
namespace {

using ObjectKind = Ref<SceneObject>;

// One class serves all roles; `RegisterRoleGetters` gives each role a type name of its own.
class GetByRole final : public SceneObjectGetter {
public:
    explicit GetByRole(Role role) : m_Role(role) {}

    std::string String() const override { return EnumName(m_Role); }
    ObjectKind Get(const Args& args) const override {
        switch (m_Role) {
            case Role::Self: return args.Self;
            case Role::Target: return args.Target;
            case Role::Player: return FindPlayer();
            case Role::Camera: return Camera::Main() ? ObjectKind(Camera::Main()->Owner()) : nullptr;
        }
        return {};
    }

private:
    Role m_Role;
};

/// One fixed object, for the fields whose constants are not objects.
class GetSceneObjectInstance final : public SceneObjectGetter {
public:
    ObjectKind m_SceneObject;

    static void Describe(TypeBuilder<GetSceneObjectInstance>& type) {
        type.Title("Scene Object").Field("m_SceneObject", &GetSceneObjectInstance::m_SceneObject);
    }
    std::string String() const override { return Value(m_SceneObject).ToString(); }
    ObjectKind Get(const Args&) const override { return m_SceneObject; }
};

std::string Shorthand(std::string_view roleName) {
    return "@" + ToLower(roleName);
}

bool IsPose(const std::type_info& kind) {
    return kind == typeid(Vector3) || kind == typeid(Quaternion) || kind == typeid(Location);
}

// Tells whether a getter of one kind may fill a field of another. `Value` passes on either side,
// and a text field takes every kind. A pose field also takes an object or a vector, so a `Vector3`
// fits a `Quaternion` field, but a `Quaternion` does not fit a `Vector3` field.
bool Fits(const std::type_info& given, const std::type_info& wanted) {
    if (given == wanted || given == typeid(Value) || wanted == typeid(Value) || wanted == typeid(std::string))
        return true;
    return IsPose(wanted) && (given == typeid(ObjectKind) || given == typeid(Vector3));
}

std::shared_ptr<Getter> ReadRole(const std::string& text, const Reader& reader) {
    std::vector<std::string> known;
    for (const Enumerator& role : Enumerators<Role>()) {
        // The list fills while the names are compared, so when no role matches it holds every
        // shorthand for the suggestion.
        if (known.emplace_back(Shorthand(role.Name)) == text) return NewGetter(static_cast<Role>(role.Value));
    }
    reader.Fail(Format("unknown object \"{0}\"{1}", text, DidYouMean(text, known)));
}

/// `{"type": ...}` is also how an asset is written in place, which is a constant.
bool NamesGetter(const Json& json, const std::type_info& kind) {
    const TypeRegistry& types = TypeRegistry::Get();
    // Bare text is a getter only if one is registered by that name; in a `Value` field it is left
    // as plain text.
    if (json.IsText()) return kind != typeid(Value) && types.Find(json.AsText(), TypeOf<Getter>());
    const Json* name = json.Find("type");
    // A name that is registered nowhere counts as a getter too, so a misspelt one is not taken for
    // a constant.
    return name && (types.Find(name->AsText(), TypeOf<Getter>()) || !types.Find(name->AsText()));
}

std::shared_ptr<Getter> ReadAnyGetter(const Json& json, const std::type_info& kind, Reader& reader) {
    std::shared_ptr<Getter> getter;
    // This must come before the "@" test: in a text field "@self" is just text.
    if (json.IsText() && kind == typeid(std::string)) return nullptr;
    if (json.AsText().starts_with('@')) return ReadRole(json.AsText(), reader);
    if (NamesGetter(json, kind)) {
        reader.Read(getter, json);
    } else if (json.Find("variable")) {
        getter = NewGetter("GetVariable");
        reader.ReadObject(*getter, json);
    } else if (IsPose(kind) && (json.IsText() || json.Find("object"))) {
        // The object is kept as it is, and the `Convert` functions below take its position or
        // rotation when the value is needed.
        const auto instance = New<GetSceneObjectInstance>();
        reader.Read(instance->m_SceneObject, json);
        getter = instance;
    }
    return getter;
}

}  // namespace

std::string Getter::String() const {
    return GetType().Title.empty() ? GetType().Name : GetType().Title;
}

// An unknown name throws instead of giving null, so the callers here use the result untested.
std::shared_ptr<Getter> NewGetter(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Get().Find(typeName, TypeOf<Getter>());
    if (!type) throw std::logic_error(Format("no getter is registered as {0}", typeName));
    return std::static_pointer_cast<Getter>(type->Create());
}

std::shared_ptr<Getter> NewGetter(Role role) {
    // Must build the same names as `RegisterRoleGetters`.
    return NewGetter("GetSceneObject" + EnumName(role));
}

void RegisterRoleGetters(TypeRegistry& types) {
    types.Add<GetSceneObjectInstance>();
    // A new role is registered by this loop without further work, but gives null until
    // `GetByRole::Get` has a case for it.
    for (const Enumerator& role : Enumerators<Role>()) {
        types.AddRow<GetByRole>("GetSceneObject" + role.Name, static_cast<Role>(role.Value)).Title(role.Name);
    }
}

namespace detail {

std::shared_ptr<Getter> ReadGetter(const Json& json, const std::type_info& kind, Reader& reader) {
    const std::shared_ptr<Getter> getter = ReadAnyGetter(json, kind, reader);
    if (getter && !Fits(getter->Kind(), kind)) {
        reader.Fail(Format("{0} gives a {1}, but this field takes a {2}", getter->GetType().Name,
                           ShortTypeName(getter->Kind()), ShortTypeName(kind)));
    }
    return getter;
}

template <>
std::string Convert(const Value& value) {
    return value.Text();
}

// An object stands for its position; without one, the value is read as a vector.
template <>
Vector3 Convert(const Value& value) {
    const ObjectKind object = value.As<ObjectKind>();
    return object ? object->Position() : value.As<Vector3>();
}

// An object gives its rotation, and a vector is read as Euler angles.
template <>
Quaternion Convert(const Value& value) {
    if (const ObjectKind object = value.As<ObjectKind>()) return object->Rotation();
    return value.Is<Vector3>() ? Quaternion::Euler(value.As<Vector3>()) : value.As<Quaternion>();
}

template <>
Location Convert(const Value& value) {
    return value.Is<Vector3>() ? Location{value.As<Vector3>()} : Location::Of(value.As<ObjectKind>());
}

}  // namespace detail

// These instantiations stand after the `Convert` specialisations, since a specialisation must be
// declared before a use that would instantiate the general template.
template class ValueGetter<bool>;
template class ValueGetter<double>;
template class ValueGetter<std::string>;
template class ValueGetter<Vector3>;
template class ValueGetter<Ref<SceneObject>>;
template class GetterField<bool>;
template class GetterField<double>;
template class GetterField<std::string>;
template class GetterField<Vector3>;
template class GetterField<Ref<SceneObject>>;
template struct Codec<BoolGetterField>;
template struct Codec<NumberGetterField>;
template struct Codec<TextGetterField>;
template struct Codec<PositionGetterField>;
template struct Codec<SceneObjectGetterField>;

}  // namespace platform
