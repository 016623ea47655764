#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/support/IdString.h"
#include "platform/scripting/support/Settings.h"

namespace platform {

/// Something for the player to do. How far it has come is in the player's `Journal`.
class Quest final : public DataAsset {
public:
    IdString ID;
    std::string Title;
    std::string Description;
    int m_SortOrder = 0;
    bool IsHidden = false;

    static void Describe(TypeBuilder<Quest>& type);
};

using QuestGetterField = GetterField<Ref<Quest>>;

/// Every quest of the game, by which the ids in a journal are looked up.
class QuestsRepository final : public SettingsRepository<QuestsRepository> {
public:
    static constexpr std::string_view RepositoryID = "quests.general";

    std::vector<Ref<Quest>> Quests;

    static void Describe(TypeBuilder<QuestsRepository>& type);
    /// None for an id that the project's repository does not know.
    static Ref<Quest> Find(const IdString& id);
};

}  // namespace platform
