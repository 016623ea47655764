/*
 * Resolves a JSON entry that names an object, an operation and perhaps an argument into a call
 * that can be made again and again, and writes it back. Reading looks the names up once and keeps
 * pointers to the type and the operation, so a wrong name fails when content is read and not when
 * the call is made. Invoke and InvokeOn differ in where the target comes from, and both end in
 * Call. An event is stored as a plain list of such operations.
 */
#include "platform/scene/BoundOperation.h"

#include "platform/core/ScriptCall.h"
#include "platform/core/Text.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/SceneComponent.h"

namespace platform {
namespace {

const OperationInfo& FindOperation(const MemberPath& path, const Reader& reader) {
    // The search up the base types below runs only after this lookup has failed, to collect names
    // for the suggestion. Nothing is returned after reader.Fail, so it must not come back.
    if (const OperationInfo* operation = path.Type->FindOperation(path.Member)) return *operation;
    std::vector<std::string> known;
    for (const TypeInfo* type = path.Type; type; type = type->Base) {
        for (const OperationInfo& operation : type->Operations) known.push_back(operation.Name);
    }
    reader.Fail(
        Format("{0} has no operation \"{1}\"{2}", path.Type->Name, path.Member, DidYouMean(path.Member, known)));
}

}  // namespace

MemberPath MemberPath::Parse(std::string_view text, const Reader& reader) {
    // The last dot splits the text, so "A.B.C" would give the type "A.B" and the member "C".
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) reader.FailExpecting("\"Type.Member\"", text);
    const std::string_view typeName = text.substr(0, dot);

    const TypeInfo* type = &TypeOf<SceneObject>();
    // SceneObject is compared by name first, since the two lookups that follow ask for component
    // types.
    if (typeName != type->Name) type = TypeRegistry::Get().Find(typeName, TypeOf<SceneComponent>());
    if (!type) type = &reader.ResolveType(typeName, TypeOf<SceneComponent>());
    return {type, std::string(text.substr(dot + 1))};
}

Ref<Object> MemberPath::HolderOn(SceneObject& object) const {
    if (Type == &TypeOf<SceneObject>()) return object;
    return object.GetComponent(*Type);
}

void BoundOperation::Invoke() const {
    if (m_Target) Call(*m_Target);
}

void BoundOperation::InvokeOn(SceneObject& object) const {
    // An operation that was never read has no type either, and HolderOn would dereference it.
    if (!m_Operation) return;
    if (const Ref<Object> target = MemberPath{m_Type, {}}.HolderOn(object)) Call(*target);
}

std::string BoundOperation::ToString() const {
    return m_Operation ? TypeRegistry::Get().StoredName(*m_Type) + "." + m_Operation->Name : "";
}

void BoundOperation::Call(Object& target) const {
    const ScriptCall call(&target);
    // The operation may come from a base of the bound type, so it gets the target as seen through
    // its declaring type. Both callers make sure that m_Operation is set; the argument is null for
    // an operation without a parameter.
    if (call.IsAllowed()) m_Operation->Call(m_Operation->DeclaringType->View(target), m_Argument.get());
}

void Codec<BoundOperation>::Read(BoundOperation& value, const Json& json, Reader& reader) {
    // Clearing first means that null gives an empty operation and that no earlier target or
    // argument survives.
    value = {};
    if (json.IsNull()) return;
    reader.ExpectKeys(json, {"object", "call", "argument"});
    std::string call;
    reader.ReadMember(call, json, "call");
    const MemberPath path = MemberPath::Parse(call, reader);
    value.m_Type = path.Type;
    value.m_Operation = &FindOperation(path, reader);

    Ref<SceneObject> object;
    reader.ReadMember(object, json, "object");
    // Without an "object" the target stays empty, and the operation can then only be used through
    // InvokeOn.
    if (object) value.m_Target = path.HolderOn(*object);
    if (object && !value.m_Target) reader.Fail(Format("\"{0}\" has no {1}", object->Path(), path.Type->Name));

    const Json* argument = json.Find("argument");
    const ValueType* parameter = value.m_Operation->Parameter;
    // The negations turn both pointers into truth values, so this fails when exactly one is
    // present: SceneObject.SetActive without its "argument" is refused, and so is an argument for
    // an operation that takes none.
    if (!argument != !parameter) reader.Fail(Format("{0} takes {1} \"argument\"", call, parameter ? "an" : "no"));
    if (!parameter) return;
    const Reader::Step step = reader.Enter("argument");
    value.m_Argument = value.m_Operation->MakeArgument();
    parameter->Read(value.m_Argument.get(), *argument, reader);
}

Json Codec<BoundOperation>::Write(const BoundOperation& value) {
    if (!value.m_Operation) return {};
    Json json = Json::Object({{"call", value.ToString()}});
    if (value.m_Target) {
        // A component is written as its owner, because "call" already names the class by which
        // Read finds it on the object again.
        const Ref<SceneComponent> component = value.m_Target.As<SceneComponent>();
        json.Set("object", component ? component->Owner().ToReference() : value.m_Target->ToReference());
    }
    if (value.m_Argument) json.Set("argument", value.m_Operation->Parameter->Write(value.m_Argument.get()));
    return json;
}

void Codec<BoundOperation>::Copy(BoundOperation& to, const BoundOperation& from, Copier& copier) {
    // After this assignment both operations share one argument, so a separate one is made below
    // and filled by the parameter's own copy function.
    to = from;
    copier.Copy(to.m_Target, from.m_Target);
    if (!from.m_Argument) return;
    to.m_Argument = from.m_Operation->MakeArgument();
    from.m_Operation->Parameter->Copy(to.m_Argument.get(), from.m_Argument.get(), copier);
}

void BoundEvent::Raise() const {
    for (const BoundOperation& operation : Operations) Guarded(operation.m_Target.Get(), [&] { operation.Invoke(); });
    Signal::Raise();
}

void Codec<BoundEvent>::Read(BoundEvent& value, const Json& json, Reader& reader) {
    reader.Read(value.Operations, json);
    for (const Json& operation : json.Items()) {
        // Raise calls Invoke, which needs a bound target, so an entry that BoundOperation alone
        // would accept is refused in an event.
        if (!operation.Find("object")) reader.FailExpecting("an operation with an \"object\"", operation);
    }
}

Json Codec<BoundEvent>::Write(const BoundEvent& value) {
    return ToJson(value.Operations);
}

void Codec<BoundEvent>::Copy(BoundEvent& to, const BoundEvent& from, Copier& copier) {
    copier.Copy(to.Operations, from.Operations);
}

}  // namespace platform
