#pragma once

#include "platform/scene/SceneComponent.h"

namespace platform {

enum class ListDirection { Down, Right };

/// Lines its active children up from its top left corner. Each keeps its size, and one that stretches across the list
/// goes on doing so.
class ListLayout final : public SceneComponent {
public:
    ListDirection Direction = ListDirection::Down;
    float Spacing = 8;  // units
    float Padding = 8;  // units

    static void Describe(TypeBuilder<ListLayout>& type);

    void Arrange();
};

/// Gives `parent` exactly `count` children: the last are destroyed, and missing ones are copied from `original`.
void RebuildChildren(SceneObject& parent, Ref<SceneObject> original, int count);

}  // namespace platform
