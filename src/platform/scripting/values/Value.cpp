/*
 * Implements the value that variables pass around: its text, equality, JSON form and copying. Most
 * steps probe the held kind with `To`, which never converts, so at most one probe succeeds and
 * their order does not matter. Objects may be held by reference or by shared ownership, and
 * `HeldObject` hides that difference from the rest.
 */
#include "platform/scripting/values/Value.h"

#include "platform/core/Format.h"
#include "platform/scene/SceneComponent.h"

namespace platform {
namespace {

std::string NameOf(const Object& object) {
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->Name();
    if (const auto* component = dynamic_cast<const SceneComponent*>(&object)) return component->Owner().Name();
    return object.DebugName();
}

/// A float that was widened prints as it was written: 0.1, not 0.10000000149.
std::string NumberText(double number) {
    // Only a double that survives the trip through float is printed as a float. The double 0.1
    // does not, and is printed directly.
    const bool isWidened = Abs(number) < 1e7 && static_cast<float>(number) == number;
    return isWidened ? Format("{0}", static_cast<float>(number)) : Format("{0}", number);
}

template <class T>
Value ReadAs(const Json& json, Reader& reader) {
    T value{};
    reader.Read(value, json);
    return value;
}

}  // namespace

Object* Value::HeldObject() const {
    if (const auto* reference = std::get_if<Ref<Object>>(&m_Held)) return reference->Get();
    const auto* shared = std::get_if<std::shared_ptr<Object>>(&m_Held);
    return shared ? shared->get() : nullptr;
}

// Goes through the object itself, so a value that holds a mere `Ref` can also yield a
// `shared_ptr`, provided that one already owns the object.
std::shared_ptr<Object> Value::SharedObject() const {
    Object* object = HeldObject();
    return object ? object->weak_from_this().lock() : nullptr;
}

// A held reference whose object is gone counts as none, although the variant is not empty.
bool Value::IsNone() const {
    const bool isObject = holds_alternative<Ref<Object>>(m_Held) || holds_alternative<std::shared_ptr<Object>>(m_Held);
    return isObject ? !HeldObject() : holds_alternative<std::monostate>(m_Held);
}

std::string Value::ToString() const {
    if (const auto flag = To<bool>()) return Format("{0}", *flag);
    if (const auto number = To<double>()) return NumberText(*number);
    if (const auto text = To<std::string>()) return *text;
    if (const auto vector = To<Vector3>()) return Format("({0}, {1}, {2})", vector->x, vector->y, vector->z);
    if (const auto color = To<Color>())
        return Format("RGBA({0}, {1}, {2}, {3})", color->r, color->g, color->b, color->a);
    if (const auto* boxed = std::get_if<std::any>(&m_Held)) return ShortTypeName(boxed->type());
    return HeldObject() ? NameOf(*HeldObject()) : "(none)";
}

bool Value::operator==(const Value& other) const {
    if (IsNone() || other.IsNone()) return IsNone() == other.IsNone();
    if (HeldObject()) return HeldObject() == other.HeldObject();
    // Each `To` gives an empty optional for another kind, so true and 1 differ: the bool probes
    // already disagree. Boxed values are ruled out first, since two of them would fail every probe
    // and seem equal.
    return !holds_alternative<std::any>(m_Held) && To<bool>() == other.To<bool>() &&
           To<double>() == other.To<double>() && To<std::string>() == other.To<std::string>() &&
           To<Vector3>() == other.To<Vector3>() && To<Color>() == other.To<Color>();
}

void Codec<Value>::Read(Value& value, const Json& json, Reader& reader) {
    switch (json.GetKind()) {
        case Json::Kind::Null: value = {}; break;
        case Json::Kind::Bool: value = json.AsBool(); break;
        case Json::Kind::Number: value = json.AsNumber(); break;
        case Json::Kind::Text: value = json.AsText(); break;
        case Json::Kind::Array:
            // Length alone decides: four elements make a colour, and any other length is read as a
            // vector.
            value = json.Size() == 4 ? ReadAs<Color>(json, reader) : ReadAs<Vector3>(json, reader);
            break;
        case Json::Kind::Object: value = ReadAs<Ref<Object>>(json, reader); break;
    }
}

Json Codec<Value>::Write(const Value& value) {
    if (const auto flag = value.To<bool>()) return *flag;
    if (const auto number = value.To<double>()) return *number;
    if (const auto text = value.To<std::string>()) return *text;
    if (const auto vector = value.To<Vector3>()) return ToJson(*vector);
    if (const auto color = value.To<Color>()) return ToJson(*color);
    // Boxed values end here too and are written as null.
    if (!value.HeldObject()) return {};
    // A bare text would be read back as a text.
    const Json reference = value.HeldObject()->ToReference();
    return reference.IsText() ? Json::Object({{value.Is<Ref<SceneObject>>() ? "object" : "asset", reference}})
                              : reference;
}

void Codec<Value>::Copy(Value& to, const Value& from, Copier& copier) {
    // Assigning first puts a `Ref` into `to`, without which `std::get` would throw. The copier
    // then handles that reference; an object held by `shared_ptr` stays shared with the source.
    to = from;
    if (const auto* reference = std::get_if<Ref<Object>>(&from.m_Held)) {
        copier.Copy(std::get<Ref<Object>>(to.m_Held), *reference);
    }
}

}  // namespace platform
