/*
 * Holds what the node files share: the editor folders, the function that gives a node its editor
 * data, and the two registration entry points. Present takes a builder, fills it in and returns
 * it, so that callers can go on to add fields or change the category.
 */
#pragma once

#include "platform/core/TypeRegistry.h"
#include "platform/scripting/PolymorphicList.h"
#include "platform/scripting/support/EditorIcon.h"
#include "playservices/Module.h"

namespace playservices {

/// The folders in which designers find the nodes.
struct CategoryPath {
    // Each path must end in a slash, because Present appends the title directly.
    static constexpr const char* PLAYGAMES = "Pellion/Play Game Services Plugin/";
    static constexpr const char* LEADERBOARD = "Pellion/Play Game Services Plugin/Leaderboards/";
    static constexpr const char* ACHIEVEMENTS = "Pellion/Play Game Services Plugin/Achievements/";
    static constexpr const char* SAVEDGAMES = "Pellion/Play Game Services Plugin/Saved Games/";
    static constexpr const char* EVENTS = "Pellion/Play Game Services Plugin/Events/";
};

/// Gives a node its editor data.
template <class Node>
TypeBuilder<Node> Present(TypeBuilder<Node> type, const char* folder, const std::string& title,
                          std::string_view description, const std::vector<ParameterNote>& parameters = {}) {
    // The folder for events and the title "Play Games Increment Event" give "Pellion/Play Game
    // Services Plugin/Events/Play Games Increment Event".
    type.Namespace(kNamespace)
        .Title(title)
        .Category(folder + title)
        .Description(description)
        .Annotate(EditorIcon(folder, ColorTheme::Type::Green))
        .Annotate(Keywords{{"Pellion", "Google Play Games", "Play Game Services", "Android"}});
    for (const ParameterNote& parameter : parameters) type.Annotate(parameter);
    return type;
}

void RegisterAnswerEvents(TypeRegistry& types);
/// The instructions, and the one condition.
void RegisterRequests(TypeRegistry& types);

}  // namespace playservices
