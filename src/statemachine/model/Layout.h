/*
 * Plain data for the frames, stacks, notes and panels drawn around a graph. Frames and stacks
 * refer to nodes by GUID and so do not own them.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "statemachine/model/types/SerializableType.h"

// What a graph keeps for editing tools. None of it affects a run.

namespace statemachine {

/// A frame around nodes.
struct Group : Object {
    std::string title;
    Color color{0, 0, 0, 0.3f};
    Rect position;
    Vector2 size;
    std::vector<std::string> innerNodeGUIDs;

    Group() = default;
    // Sets the corner alone; OnCreated supplies the width, the height and the size.
    Group(std::string heading, Vector2 at) : title(std::move(heading)), position{at.x, at.y} {}
    static void Describe(TypeBuilder<Group>& type);

    /// Gives a new group its first size.
    void OnCreated();
};

/// A column of nodes.
struct BaseStackNode : Object {
    Vector2 position;
    std::string title = "New Stack";
    bool acceptDrop = false;
    bool acceptNewNode = false;
    std::vector<std::string> nodeGUIDs;

    BaseStackNode() = default;
    // The defaults differ from those of the members: a stack made here with just a position is
    // titled "Stack" and accepts drops and new nodes, while a default-constructed one is titled
    // "New Stack" and refuses both.
    explicit BaseStackNode(Vector2 at, std::string heading = "Stack", bool drops = true, bool newNodes = true)
        : position(at), title(std::move(heading)), acceptDrop(drops), acceptNewNode(newNodes) {}
    static void Describe(TypeBuilder<BaseStackNode>& type);
};

struct StickyNote : Object {
    Rect position;
    std::string title = "Hello World!";
    std::string content = "Description";

    StickyNote() = default;
    // A note made at a point is 200 wide and 300 high; the default constructor sets no extent.
    StickyNote(std::string heading, Vector2 at) : position{at.x, at.y, 200, 300}, title(std::move(heading)) {}
    static void Describe(TypeBuilder<StickyNote>& type);
};

/// A floating panel.
struct PinnedElement : Object {
    static constexpr Vector2 defaultSize{150, 200};

    Rect position{0, 0, defaultSize.x, defaultSize.y};
    bool opened = true;
    SerializableType editorType;

    PinnedElement() = default;
    // The panel's type also serves as its key, since StateMachineAsset looks panels up by
    // comparing this pointer.
    explicit PinnedElement(const DataType& panelType) : editorType{&panelType} {}
    static void Describe(TypeBuilder<PinnedElement>& type);
};

}  // namespace statemachine
