#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

/// Resolves the references that content writes into `Ref` fields.
///
/// An object, or the first component of the field's kind on it:
///     "./Body/Door", ".", "../Wheel"    from the object that carries the field
///     "~/Body"                          from the root of the template in which it is written
///     "Car/Body"                        from the roots of the scene
///     {"object": PATH, "component": "Wheel", "index": 1}    a particular component
///     {"template": "templates/sedan"}   the template's own root, to be copied; "object" and "component" go below it
/// An asset:
///     "materials/paint" or {"asset": "materials/paint"}     by name
///     {"type": "Material", ...}                             in place; "type" may be left out
class References final : public ReferenceResolver {
public:
    /// Where paths start from. Without these, only assets and templates can be named.
    Ref<SceneObject> Self;
    Ref<SceneObject> TemplateRoot;
    const std::vector<Ref<SceneObject>>* Roots = nullptr;

    Object& Resolve(const Json& reference, const ReferenceKind& kind, Reader& reader) override;

private:
    SceneObject& ResolveObject(const Json& reference, Reader& reader) const;
    SceneObject& FollowPath(std::string_view path, const Reader& reader) const;
};

/// Resolves against the scene as it is at that moment, for JSON that is read while the game runs.
ReferenceResolver* LiveReferences();

}  // namespace platform
