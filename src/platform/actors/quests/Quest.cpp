/*
 * Describes quests to the type system and finds them by id in the project's repository.
 */
#include "platform/actors/quests/Quest.h"

namespace platform {

void Quest::Describe(TypeBuilder<Quest>& type) {
    type.Field("ID", &Quest::ID)
        .Required()
        .Field("Title", &Quest::Title)
        .Field("Description", &Quest::Description)
        .Field("m_SortOrder", &Quest::m_SortOrder)
        .Field("IsHidden", &Quest::IsHidden);
}

void QuestsRepository::Describe(TypeBuilder<QuestsRepository>& type) {
    type.Field("Quests", &QuestsRepository::Quests);
}

// Goes through the list from the front, so the first of two quests with the same id wins. Empty
// slots are skipped, and a project without the repository finds nothing.
Ref<Quest> QuestsRepository::Find(const IdString& id) {
    const Ref<QuestsRepository> repository = Get();
    if (!repository) return {};
    for (const Ref<Quest>& quest : repository->Quests) {
        if (quest && quest->ID == id) return quest;
    }
    return {};
}

}  // namespace platform
