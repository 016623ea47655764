/*
 * Holds the shared table of per-context records, which are made on first request and pruned
 * whenever a scene unloads.
 */
#include "statemachine/runtime/CacheUtils.h"

#include "platform/scene/Scene.h"

namespace statemachine {

void CacheUtils::Initialize() {
    Scene::Unloaded().Subscribe([](const std::string&) { Prune(); });
}

void CacheUtils::Prune() {
    std::erase_if(Service<CacheUtils>().m_Cache, [](const auto& entry) { return !entry.second.reference; });
}

std::size_t CacheUtils::RecordCount() {
    return Service<CacheUtils>().m_Cache.size();
}

CacheUtils::Cache& CacheUtils::RecordOf(int instanceID, Ref<Object> reference) {
    Cache& record = Service<CacheUtils>().m_Cache[instanceID];
    // A record whose reference is gone starts afresh, so a reused id inherits no components or
    // copies.
    if (!record.reference) record = {reference};
    return record;
}

}  // namespace statemachine
