/*
 * Registers the fields of the layout elements under their names and gives new groups a starting
 * size. The Describe functions pair each name with its member, so a member that is added to one of
 * these structs stays unknown to reflection until it is listed here.
 */
#include "statemachine/model/Layout.h"

namespace statemachine {

void Group::Describe(TypeBuilder<Group>& type) {
    type.Field("title", &Group::title)
        .Field("color", &Group::color)
        .Field("position", &Group::position)
        .Field("size", &Group::size)
        .Field("innerNodeGUIDs", &Group::innerNodeGUIDs);
}

void Group::OnCreated() {
    size = {400, 200};
    // The extent is held twice, in size and in the rectangle, and both start at 400 by 200. The
    // rectangle's corner is left where the constructor put it.
    position.width = size.x;
    position.height = size.y;
}

void BaseStackNode::Describe(TypeBuilder<BaseStackNode>& type) {
    type.Field("position", &BaseStackNode::position)
        .Field("title", &BaseStackNode::title)
        .Field("acceptDrop", &BaseStackNode::acceptDrop)
        .Field("acceptNewNode", &BaseStackNode::acceptNewNode)
        .Field("nodeGUIDs", &BaseStackNode::nodeGUIDs);
}

void StickyNote::Describe(TypeBuilder<StickyNote>& type) {
    type.Field("position", &StickyNote::position)
        .Field("title", &StickyNote::title)
        .Field("content", &StickyNote::content);
}

void PinnedElement::Describe(TypeBuilder<PinnedElement>& type) {
    type.Field("position", &PinnedElement::position)
        .Field("opened", &PinnedElement::opened)
        .Field("editorType", &PinnedElement::editorType);
}

}  // namespace statemachine
