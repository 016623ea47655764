/*
 * Stacks a list's active children from its top left corner, down or to the right, and brings an
 * object's number of children to a wanted count.
 */
#include "platform/ui/ListLayout.h"

#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ListLayout::Describe(TypeBuilder<ListLayout>& type) {
    type.Field("Direction", &ListLayout::Direction)
        .Field("Spacing", &ListLayout::Spacing)
        .Field("Padding", &ListLayout::Padding);
}

void ListLayout::Arrange() {
    const Rect area = LocalRectOf(Owner());
    Vector2 topLeft{area.x + Padding, area.Max().y - Padding};
    Owner().ForEachChild([&](SceneObject& child) {
        const Ref<RectTransform> entry = child.GetComponent<RectTransform>();
        if (!entry || !child.IsActiveSelf()) return;
        const Rect rect = entry->LocalRect();
        // With the corner at (8, -8), a 100 by 20 child with a central pivot has rect.x -50 and a
        // top of 10, so its pivot goes to (58, -18). Going down with a spacing of 8, the next
        // corner is (8, -36).
        entry->SetLocalPosition({topLeft.x - rect.x, topLeft.y - rect.Max().y, 0});
        topLeft +=
            Direction == ListDirection::Down ? Vector2{0, -rect.height - Spacing} : Vector2{rect.width + Spacing, 0};
    });
}

void RebuildChildren(SceneObject& parent, Ref<SceneObject> original, int count) {
    // A count below 0 destroys them all, since Max ends the loop at index 0.
    for (int last = parent.ChildCount() - 1; last >= Max(count, 0); --last) Destroy(parent.Child(last));
    for (int made = parent.ChildCount(); made < count; ++made) Instantiate(original, {.Parent = parent});
}

}  // namespace platform
