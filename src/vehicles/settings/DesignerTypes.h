#pragma once

#include <string>

#include "platform/core/TypeBuilder.h"
#include "vehicles/Module.h"

namespace vehicles {

/// One layer; content writes its number.
struct Layer {
    int value = 0;

    operator int() const { return value; }
};

/// Names a scene.
struct SceneField {
    std::string SceneAsset;  // for tools; the game goes by the name
    std::string SceneName;

    static void Describe(TypeBuilder<SceneField>& type) {
        type.Field("SceneAsset", &SceneField::SceneAsset).Field("SceneName", &SceneField::SceneName);
    }

    operator const std::string&() const { return SceneName; }
};

/// Annotates a field: a tool that lists it starts a collapsible group there.
struct FoldoutAttribute {
    std::string Name;
    bool Foldout = true;
};

/// Annotates a field that a tool hides while another is set.
struct HideInInspectorIf {
    std::string PropertyToCheck;
    bool HideInInspector = true;
};

/// Annotates a field that a tool shows only while another is set.
inline HideInInspectorIf ShowInInspectorIf(std::string propertyToCheck) {
    return {std::move(propertyToCheck), false};
}

}  // namespace vehicles

template <>
struct platform::Codec<vehicles::Layer> {
    static void Read(vehicles::Layer& layer, const Json& json, Reader& reader);
    static Json Write(vehicles::Layer layer) { return layer.value; }
};
