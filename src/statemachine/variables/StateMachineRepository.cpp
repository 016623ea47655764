/*
 * Finds listed assets by id through a map that is built at the first lookup and dropped when `Set`
 * replaces the list.
 */
#include "statemachine/variables/StateMachineRepository.h"

namespace statemachine {

void StateMachineAssets::Describe(TypeBuilder<StateMachineAssets>& type) {
    type.Field("m_StateMachineAssets", &StateMachineAssets::m_StateMachineAssets);
}

void StateMachineAssets::Set(List assets) {
    m_StateMachineAssets = std::move(assets);
    // Otherwise lookups would still answer from the old list.
    m_MapAssets.reset();
}

Ref<StateMachineAsset> StateMachineAssets::GetNameVariablesAsset(const IdString& id) {
    RequireInitialize();
    const auto match = m_MapAssets->find(id);
    return match == m_MapAssets->end() ? nullptr : match->second;
}

void StateMachineAssets::RequireInitialize() {
    if (m_MapAssets) return;
    // An empty map differs from none: it counts as built, so an empty list is not gone through
    // again.
    m_MapAssets.emplace();
    for (const Ref<StateMachineAsset>& asset : m_StateMachineAssets) {
        // A gap in the list has no id to read, so it is passed over.
        if (asset) (*m_MapAssets)[asset->UniqueId()] = asset;
    }
}

void StateMachineRepository::Describe(TypeBuilder<StateMachineRepository>& type) {
    type.Field("m_StateMachineAssets", &StateMachineRepository::m_StateMachineAssets);
}

}  // namespace statemachine
