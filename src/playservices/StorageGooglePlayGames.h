#pragma once

#include "platform/scripting/saving/SaveStorage.h"
#include "platform/services/PlayGames.h"
#include "playservices/Module.h"

namespace playservices {

/// Keeps all saved data in one snapshot of the saved-games service. The pairs live in a cache that all instances share;
/// it is filled by the first load that succeeds, and nothing is committed before that.
class StorageGooglePlayGames final : public SaveStorage {
public:
    static constexpr const char* FILE_NAME = "SaveData";

    static void Describe(TypeBuilder<StorageGooglePlayGames>& type);
    /// Tells the storage that the player has signed in. It is never taken back.
    static void Initialize();

    /// Fails when the snapshot has not been loaded, was not written, or was not confirmed in time.
    Task<> Commit() override;
    Task<> DeleteAll() override;
    Task<> DeleteKey(std::string key) override;
    Task<bool> HasKey(std::string key) override;
    /// Before sign-in the answer is the number 1, which is no data to anyone.
    Task<Value> Get(std::string key, const TypeInfo& type) override;
    /// Before sign-in a pair is dropped unless there is a cache: a fresh game must not replace the cloud's progress.
    Task<> Set(std::string key, const Object& value) override;

private:
    struct Exchange;

    static ISavedGameClient& SavedGameClient() { return PlayGamesPlatform::Instance().SavedGame(); }

    /// Makes the cache, and loads it unless that has succeeded before. A load that the service refuses finishes
    /// normally; one that it does not answer fails.
    Task<> Data();
    /// One exchange with the service, after those that were asked for earlier.
    Task<> Resolve(bool isSave);
    Task<> RunExchange(Task<> previous, bool isSave);

    static void OnSaveCallback(Exchange exchange, SavedGameRequestStatus status, const ISavedGameMetadata& metadata);
    static void OnLoadCallback(Exchange exchange, SavedGameRequestStatus status, const ISavedGameMetadata& metadata);
    static void OnCommitted(Exchange exchange, SavedGameRequestStatus status, const ISavedGameMetadata& metadata);
    static void OnRead(Exchange exchange, SavedGameRequestStatus status, const std::string& bytes);
};

}  // namespace playservices
