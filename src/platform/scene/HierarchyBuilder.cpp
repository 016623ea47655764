/*
 * Builds object trees from JSON in two passes. Apply walks a description recursively, lays it over
 * its template, makes the objects and components, and notes where each component's fields are;
 * ReadSettings fills the fields in once the whole tree exists. The notes point into the JSON and
 * at the components, so both must stay alive until the second pass ends. Each entry point uses a
 * builder of its own, whose limits on depth and parts hold across nested templates.
 */
#include "platform/scene/HierarchyBuilder.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/LayerMask.h"
#include "platform/scene/References.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"

namespace platform {
namespace {

constexpr int kDeepestNesting = 100;
// Templates that each hold a few copies of the next one multiply without ever containing themselves. Objects and
// components count alike.
constexpr std::size_t kMostParts = 200'000;

/// Calls `visit(item)` for each item of the list under `key`, with the reader standing on the item.
template <class Visit>
void ForEachItem(const Json& description, std::string_view key, Reader& reader, const Visit& visit) {
    // A missing key counts as an empty list, but a value that is not a list is refused.
    const Json* list = description.Find(key);
    if (!list) return;
    // The steps are named locals, so the reader stands on the list and the item until their scopes
    // end.
    const Reader::Step inList = reader.Enter(key);
    if (!list->IsArray()) reader.FailExpecting("a list", *list);
    for (std::size_t i = 0; i < list->Size(); ++i) {
        const Reader::Step onItem = reader.Enter(i);
        visit(list->Items()[i]);
    }
}

/// What a template gave an object, for the object's description to claim: each claim of a key takes the next part
/// with that key, in the template's order, so that claiming costs the same however many parts there are.
template <class T, class Key>
class Inheritance {
public:
    template <class KeyOf>
    Inheritance(const std::vector<std::shared_ptr<T>>& parts, const KeyOf& keyOf) {
        // The queues hold copies of the pointers, so parts added to the object later cannot be
        // claimed, and claiming takes nothing away from the object.
        for (const std::shared_ptr<T>& part : parts) m_Parts[keyOf(*part)].Parts.push_back(part);
    }

    /// Null when no part with that key is left.
    std::shared_ptr<T> Claim(const Key& key) {
        const auto found = m_Parts.find(key);
        if (found == m_Parts.end()) return nullptr;
        Queue& queue = found->second;
        // With two parts under one key, the first claim gets the first, the second claim the
        // second, and a third gets null. Moving an index forward avoids erasing from the front.
        return queue.Next < queue.Parts.size() ? std::move(queue.Parts[queue.Next++]) : nullptr;
    }

private:
    struct Queue {
        std::vector<std::shared_ptr<T>> Parts;
        std::size_t Next = 0;
    };
    std::unordered_map<Key, Queue> m_Parts;
};

std::shared_ptr<SceneObject> NewObject() {
    return New<SceneObject>("Object");
}

}  // namespace

std::vector<std::shared_ptr<SceneObject>> HierarchyBuilder::BuildScene(const Document& document) {
    Reader reader(document.File);
    reader.ExpectKeys(document.Root, {"objects"});

    HierarchyBuilder builder;
    std::vector<std::shared_ptr<SceneObject>> objects;
    ForEachItem(document.Root, "objects", reader, [&](const Json& description) {
        builder.Apply(*objects.emplace_back(NewObject()), description, reader, nullptr);
    });
    // The new objects are not in the scene yet, so they are handed over as the roots for
    // references.
    const std::vector<Ref<SceneObject>> roots(objects.begin(), objects.end());
    builder.ReadSettings(&roots);
    return objects;
}

std::shared_ptr<SceneObject> HierarchyBuilder::BuildLooseObject(const Json& description) {
    Reader reader("object");
    HierarchyBuilder builder;
    const std::shared_ptr<SceneObject> object = NewObject();
    builder.Apply(*object, description, reader, object.get());

    std::vector<Ref<SceneObject>> roots = Scene::Roots();
    // The loose object is not among the scene's roots, so it is added, ahead of them.
    roots.insert(roots.begin(), object);
    builder.ReadSettings(&roots);
    return object;
}

void HierarchyBuilder::BuildTemplate(SceneObject& root, const Json& description, Reader& reader) {
    HierarchyBuilder builder;
    builder.Apply(root, description, reader, &root);
    builder.ReadSettings(nullptr);
}

void HierarchyBuilder::Apply(SceneObject& object, const Json& description, Reader& reader, SceneObject* templateRoot) {
    // A template's root passes through Apply as well: an object whose template has a template of
    // its own uses three levels.
    if (++m_Depth > kDeepestNesting) reader.Fail(Format("objects are nested more than {0} deep", kDeepestNesting));
    // A description that merely overrides a template's object is counted again, so the limit
    // bounds the work as well as the result.
    CountParts(1, reader);
    reader.ExpectKeys(description, {"name", "template", "active", "layer", "tag", "position", "rotation", "scale",
                                    "components", "children"});

    // The template goes first, so that the values after it override its own and its components and
    // children are there to be claimed.
    ApplyTemplate(object, description, reader);
    ApplyProperties(object, description, reader);
    ApplyComponents(object, description, reader, templateRoot);
    ApplyChildren(object, description, reader, templateRoot);
    --m_Depth;
}

void HierarchyBuilder::ApplyTemplate(SceneObject& object, const Json& description, Reader& reader) {
    std::string name;
    if (!reader.ReadMember(name, description, "template")) return;
    const Reader::Step step = reader.Enter("template");
    // Only templates that are still being expanded are listed. Using one twice side by side is
    // fine, but A holding B holding A is refused.
    if (std::ranges::count(m_OpenTemplates, name) > 0) reader.Fail(Format("template \"{0}\" contains itself", name));

    const Document& document = Assets::Open(name, &reader);
    // A separate reader makes errors inside the template name its own file.
    Reader templateReader(document.File);
    m_OpenTemplates.push_back(name);
    // The template is applied to the same object, which becomes its root, and not to a child.
    Apply(object, document.Root, templateReader, &object);
    m_OpenTemplates.pop_back();
}

void HierarchyBuilder::ApplyProperties(SceneObject& object, const Json& description, Reader& reader) {
    // A key that is absent leaves the value from the template or the default.
    reader.ReadMember(object.m_Name, description, "name");
    reader.ReadMember(object.m_IsActiveSelf, description, "active");
    reader.ReadMember(object.m_Tag, description, "tag");
    reader.ReadMember(object.m_Layer, description, "layer");
    if (LayerMask::Of(object.m_Layer) == LayerMask{})
        reader.FailExpecting("a layer from 0 to 31", description["layer"]);

    SceneObject::Pose& pose = object.m_Local;
    reader.ReadMember(pose.Position, description, "position");
    reader.ReadMember(pose.Rotation, description, "rotation");
    reader.ReadMember(pose.Scale, description, "scale");
    if (!pose.Position.IsFinite() || !pose.Rotation.IsFinite() || !pose.Scale.IsFinite()) {
        reader.Fail("position, rotation and scale must be finite");
    }
    // Normalizing comes after the finite check, so it does not have to deal with infinite or
    // undefined parts.
    pose.Rotation = pose.Rotation.Normalized();
}

void HierarchyBuilder::ApplyComponents(SceneObject& object, const Json& description, Reader& reader,
                                       SceneObject* templateRoot) {
    if (const Json& list = description["components"]; list.IsArray()) {
        const Reader::Step inList = reader.Enter("components");
        // The whole list is counted before any of it is made. A value that is not a list is left
        // for ForEachItem to refuse.
        CountParts(list.Size(), reader);
    }
    // Components match by exact type. If the template has one of a type and the list has two, the
    // first entry overrides it and the second adds another.
    Inheritance<SceneComponent, const TypeInfo*> inherited(object.m_Components,
                                                           [](const SceneComponent& part) { return &part.GetType(); });
    ForEachItem(description, "components", reader, [&](const Json& fields) {
        const TypeInfo& type = reader.TypeNamedIn(fields, TypeOf<SceneComponent>());
        auto component = inherited.Claim(&type);
        if (!component) {
            component = std::static_pointer_cast<SceneComponent>(type.Create());
            object.Attach(component);
        }
        // Only the place of the fields is noted. Entries from a template come before those laid
        // over it, so later values win when ReadSettings goes through them in order.
        m_Settings.push_back({component.get(), &fields, reader.File(), reader.Place(), templateRoot});
    });
}

void HierarchyBuilder::ApplyChildren(SceneObject& object, const Json& description, Reader& reader,
                                     SceneObject* templateRoot) {
    Inheritance<SceneObject, std::string> inherited(object.m_Children,
                                                    [](const SceneObject& part) { return part.Name(); });
    ForEachItem(description, "children", reader, [&](const Json& childDescription) {
        auto child = inherited.Claim(childDescription["name"].AsText());
        // A claimed child goes through Apply in full, so its description may change its components
        // and children at any depth.
        Apply(child ? *child : object.Adopt(NewObject()), childDescription, reader, templateRoot);
    });
}

/// Counts objects and components made so far, and refuses content that makes too many of them.
void HierarchyBuilder::CountParts(std::size_t count, Reader& reader) {
    m_Parts += count;
    if (m_Parts > kMostParts) reader.Fail(Format("there are more than {0} objects and components", kMostParts));
}

void HierarchyBuilder::ReadSettings(const std::vector<Ref<SceneObject>>* roots) {
    std::unordered_map<const SceneComponent*, const Settings*> lastOf;
    // Later entries overwrite earlier ones, which leaves the last entry for each component.
    for (const Settings& settings : m_Settings) lastOf[settings.Component] = &settings;

    for (const Settings& settings : m_Settings) {
        References references;
        // References are set up for each entry and not for each component, since a template's
        // entry and the one that overrides it can have different template roots.
        references.Self = settings.Component->Owner();
        references.TemplateRoot = settings.TemplateRoot;
        references.Roots = roots;
        Reader reader(settings.File, &references, settings.Place);

        const TypeInfo& type = settings.Component->GetType();
        void* instance = type.View(*settings.Component);
        reader.ReadFields(type, instance, *settings.Fields);
        // A component with entries from a template and from the scene is finished once, after the
        // last has been read. Entries are told apart by address, so m_Settings must not grow
        // during this loop.
        if (lastOf[settings.Component] == &settings) reader.FinishFields(type, instance);
    }
}

}  // namespace platform
