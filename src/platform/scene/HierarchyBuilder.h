#pragma once

#include "platform/scene/Assets.h"
#include "platform/scene/SceneObject.h"

namespace platform {

/// Builds objects from their descriptions, outside the scene, so that nothing runs before all is known to be good.
///
/// A description has the keys "name", "template", "active", "layer", "tag", "position", "rotation", "scale",
/// "components" and "children". It is laid over its template: a component overrides the fields of the template's
/// next component of that type, and a child overrides the template's child of that name; any other is added.
///
/// All objects and components are made first and the fields are read afterwards, so a reference may point anywhere.
class HierarchyBuilder {
public:
    static std::vector<std::shared_ptr<SceneObject>> BuildScene(const Document& document);
    /// An object whose references may reach into the running scene.
    static std::shared_ptr<SceneObject> BuildLooseObject(const Json& description);
    static void BuildTemplate(SceneObject& root, const Json& description, Reader& reader);

private:
    /// One entry of a "components" list.
    struct Settings {
        SceneComponent* Component;
        const Json* Fields;
        std::string File;
        std::string Place;
        SceneObject* TemplateRoot;
    };

    void Apply(SceneObject& object, const Json& description, Reader& reader, SceneObject* templateRoot);
    void ApplyTemplate(SceneObject& object, const Json& description, Reader& reader);
    void ApplyProperties(SceneObject& object, const Json& description, Reader& reader);
    void ApplyComponents(SceneObject& object, const Json& description, Reader& reader, SceneObject* templateRoot);
    void ApplyChildren(SceneObject& object, const Json& description, Reader& reader, SceneObject* templateRoot);
    void CountParts(std::size_t count, Reader& reader);
    void ReadSettings(const std::vector<Ref<SceneObject>>* roots);

    std::vector<Settings> m_Settings;
    std::vector<std::string> m_OpenTemplates;
    int m_Depth = 0;
    std::size_t m_Parts = 0;
};

}  // namespace platform
