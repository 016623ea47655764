/*
 * Collects savables, writes their data to the configured storage under a key for each, and hands
 * it back. Subscribe, Save and Load share the subscription list and the flag m_HasSavedGame, which
 * decides whether a late subscriber without shared data is restored at once. Both Subscribe and
 * Load leave the reading to Restore.
 */
#include "platform/scripting/saving/SaveLoadManager.h"

#include <algorithm>

#include "platform/core/OrderedMap.h"
#include "platform/scripting/saving/SaveStorage.h"

namespace platform {
namespace {

std::string KeyOf(const Savable& savable) {
    // The prefix keeps a shared and an unshared savable with the same id apart, as in
    // "shared/volumes" and "game/volumes".
    return (savable.IsShared() ? "shared/" : "game/") + savable.SaveID();
}

Task<> Restore(Ref<Savable> savable) {
    const TypeInfo& type = savable->SaveType();
    const Task<Value> reading = CoreGeneralRepository::Storage()->Get(KeyOf(*savable), type);
    const Value stored = co_await reading;
    const auto data = stored.As<std::shared_ptr<Object>>();
    // The savable is tested again, as it may have been destroyed during the wait.
    if (savable && data && data->GetType().IsA(type)) co_await savable->OnLoad(data);
}

}  // namespace

Task<> SaveLoadManager::Subscribe(Ref<Savable> savable, int priority) {
    const Ref<SaveLoadManager> manager = Instance();
    if (!manager || !savable) return {};
    for (Subscription& subscription : manager->m_Subscriptions) {
        if (subscription.Subscriber != savable) continue;
        subscription.Priority = priority;
        return savable->IsShared() ? Restore(savable) : Task<>();
    }
    manager->m_Subscriptions.push_back({savable, priority});
    return savable->IsShared() || manager->m_HasSavedGame ? Restore(savable) : Task<>();
}

void SaveLoadManager::Unsubscribe(Ref<Savable> savable) {
    const Ref<SaveLoadManager> manager = Existing();
    if (!manager) return;
    std::erase_if(manager->m_Subscriptions, [&](const Subscription& subscription) {
        return !subscription.Subscriber || subscription.Subscriber == savable;
    });
}

std::vector<SaveLoadManager::Subscription> SaveLoadManager::Subscriptions() const {
    std::vector<Subscription> living = m_Subscriptions;
    // Dead entries must go first, because the sort calls each subscriber.
    std::erase_if(living, [](const Subscription& subscription) { return !subscription.Subscriber; });
    // Descending pairs put priority first and Greedy before Lazy only within one priority: Lazy at
    // 1 precedes Greedy at 0. Ties keep their order of subscription.
    std::ranges::stable_sort(living, std::greater(), [](const Subscription& subscription) {
        return std::pair(subscription.Priority, subscription.Subscriber->GetLoadMode());
    });
    return living;
}

Task<> SaveLoadManager::Save() {
    const std::shared_ptr<SaveStorage> storage = CoreGeneralRepository::Storage();
    // All data is taken before the first write, so that a saved game shows one moment, and so that a savable which
    // fails leaves the storage as it was.
    OrderedMap<std::string, std::shared_ptr<Object>> records;
    for (const Subscription& subscription : Subscriptions()) {
        const std::shared_ptr<Object> data = subscription.Subscriber->GetSaveData(false);
        if (!data) continue;
        const std::string key = KeyOf(*subscription.Subscriber);
        if (records.Contains(key)) Log::Warning("Two things are saved as \"{0}\"; only the later is kept", key);
        records[key] = data;
    }

    std::vector<Task<>> writes;
    for (const auto& [key, data] : records) writes.push_back(storage->Set(key, *data));
    const Task<> written = WhenAll(std::move(writes));
    co_await written;
    co_await storage->Commit();
    // Reached only if the commit succeeded; a failure leaves the flag as it was.
    m_HasSavedGame = true;
}

Task<> SaveLoadManager::Load() {
    // Set before the first wait, so that whatever subscribes during loading is restored by
    // Subscribe. It is missing from the list taken next.
    m_HasSavedGame = true;
    const std::vector<Subscription> subscriptions = Subscriptions();
    for (const Subscription& subscription : subscriptions) {
        if (subscription.Subscriber) co_await Restore(subscription.Subscriber);
    }
}

}  // namespace platform
