/*
 * Turns a reference in JSON into the object, component or asset that it names.
 * `References::Resolve` sends asset kinds to `ResolveAsset`; for others `ResolveObject` finds an
 * object by its path, and `PickComponent` chooses what on it fits the field. What cannot be found
 * is reported through the reader, so the result is a plain reference and not a pointer to check.
 */
#include "platform/scene/References.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"

namespace platform {
namespace {

std::string TextOf(const Json& json, Reader& reader) {
    std::string text;
    reader.Read(text, json);
    return text;
}

SceneObject& Named(std::string_view name, const std::vector<Ref<SceneObject>>& candidates, std::string_view path,
                   const Reader& reader) {
    std::vector<std::string> known;
    for (const Ref<SceneObject>& candidate : candidates) {
        // The first of several namesakes wins. The names passed over are kept for the suggestion
        // in the message.
        if (candidate->Name() == name) return *candidate;
        known.push_back(candidate->Name());
    }
    reader.Fail(
        Format("dangling reference \"{0}\": there is no object \"{1}\"{2}", path, name, DidYouMean(name, known)));
}

Object& ResolveAsset(const Json& reference, const TypeInfo& kind, Reader& reader) {
    // An object whose one key is "asset" gives a name. With further keys beside it, the object is
    // read as an asset described in place.
    const bool isNamedInside = reference.Size() == 1 && reference.Find("asset");
    if (reference.IsObject() && !isNamedInside) return Assets::LoadInPlace(reference, kind, reader);
    return Assets::Load(TextOf(isNamedInside ? reference["asset"] : reference, reader), kind, &reader);
}

Object& PickComponent(SceneObject& object, const Json& reference, const ReferenceKind& kind, Reader& reader) {
    const TypeInfo* type = nullptr;
    if (const Json* name = reference.Find("component")) type = &reader.ResolveType(*name, TypeOf<SceneComponent>());
    // A field that can hold the object itself gets it, unless the reference asks for a component;
    // "index" is not looked at then.
    if (!type && kind.Accepts(object)) return object;

    int index = 0;
    reader.ReadMember(index, reference, "index");
    for (const Ref<SceneComponent>& component : object.GetComponents<SceneComponent>()) {
        const bool fits = kind.Accepts(*component) && (!type || component->GetType().IsA(*type));
        // The index counts down only on components that fit: with Wheel, Lamp, Wheel and index 1,
        // the first Wheel lowers it to 0, Lamp is passed over and the second Wheel is returned. A
        // negative index finds nothing.
        if (fits && index-- == 0) return *component;
    }
    reader.Fail(
        Format("\"{0}\" has no {1} that fits here", object.Path(), type ? type->Name : ShortTypeName(kind.CppType)));
}

class Live final : public ReferenceResolver {
    Object& Resolve(const Json& reference, const ReferenceKind& kind, Reader& reader) override {
        const std::vector<Ref<SceneObject>> roots = Scene::Roots();
        References references;
        // Points to a local list, which lasts as long as this call. `Self` and `TemplateRoot` stay
        // null, so a path that starts with "." or ".." fails here.
        references.Roots = &roots;
        return references.Resolve(reference, kind, reader);
    }
};

}  // namespace

Object& References::Resolve(const Json& reference, const ReferenceKind& kind, Reader& reader) {
    // A plain text is an asset's name for these kinds and an object's path for the rest, so the
    // kind has to be asked first.
    if (kind.Type && kind.Type->IsA(TypeOf<DataAsset>())) return ResolveAsset(reference, *kind.Type, reader);
    if (reference.Find("asset")) {
        Object& asset = ResolveAsset(reference, TypeOf<DataAsset>(), reader);
        // The asset was loaded as any `DataAsset`, so whether it suits the field is still open.
        if (!kind.Accepts(asset)) reader.FailExpecting(Format("a {0}", ShortTypeName(kind.CppType)), reference);
        return asset;
    }
    return PickComponent(ResolveObject(reference, reader), reference, kind, reader);
}

SceneObject& References::ResolveObject(const Json& reference, Reader& reader) const {
    if (reference.IsText()) return FollowPath(reference.AsText(), reader);
    if (!reference.IsObject()) reader.FailExpecting("the path of an object", reference);

    reader.ExpectKeys(reference, {"object", "template", "component", "index"});
    // Stays "." when "object" is left out, which means the carrier of the field or, with
    // "template", the root of that template.
    std::string path = ".";
    reader.ReadMember(path, reference, "object");
    const Json* templateName = reference.Find("template");
    if (!templateName) return FollowPath(path, reader);

    DataAsset& asset = Assets::Load(TextOf(*templateName, reader), TypeOf<ObjectTemplate>(), &reader);
    // `Roots` stays null, so a path inside a template cannot climb out of it into the scene.
    References inside;
    inside.Self = inside.TemplateRoot = static_cast<ObjectTemplate&>(asset).Root();
    return inside.FollowPath(path, reader);
}

// Walks name by name: from Car/Body, "../Wheel" goes up to Car and then to its child Wheel. While
// `object` is null the walk stands above the roots, and the next name is looked up among them.
SceneObject& References::FollowPath(std::string_view path, const Reader& reader) const {
    const std::vector<std::string_view> names = Split(path, '/');
    const bool isRelative = names[0] == "." || names[0] == "..";
    Ref<SceneObject> object = isRelative ? Self : names[0] == "~" ? TemplateRoot : nullptr;
    // A relative path needs `Self` even when there are roots to search; any other needs a template
    // root or the roots.
    if (!object && (!Roots || isRelative)) {
        reader.Fail(Format("the object \"{0}\" cannot be reached from here", path));
    }

    // No object stands for the scene itself, above its roots.
    for (std::size_t i = names[0] == "~" && object ? 1 : 0; i < names.size(); ++i) {
        if (names[i] == ".") continue;
        if (names[i] != "..") {
            object = Named(names[i], object ? object->Children() : *Roots, path, reader);
        } else if (object && (object->Parent() || Roots)) {
            object = object->Parent();
        } else {
            reader.Fail(Format("dangling reference \"{0}\": it climbs above the root", path));
        }
    }
    if (!object) reader.Fail(Format("dangling reference \"{0}\": it names no object", path));
    return *object;
}

ReferenceResolver* LiveReferences() {
    static Live live;
    return &live;
}

}  // namespace platform
