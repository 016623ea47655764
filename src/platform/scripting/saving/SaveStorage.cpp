/*
 * Picks the storage for saved games and converts objects to JSON and back on its behalf. The
 * settings are consulted on each call of Storage, with a file storage held by a service as the
 * fallback.
 */
#include "platform/scripting/saving/SaveStorage.h"

#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/scripting/saving/StorageFile.h"

namespace platform {
namespace {

struct DefaultStorage {
    std::shared_ptr<SaveStorage> File = New<StorageFile>();
};

struct UnknownSaved {
    std::unordered_set<std::string> Told;
};

}  // namespace

Json SaveStorage::Encode(const Object& value) {
    // The cast to void gives the address of the most derived object, matching the type from
    // GetType. The Object base may lie at another address within it.
    return WriteFields(value.GetType(), dynamic_cast<const void*>(&value));
}

Value SaveStorage::Decode(std::string_view source, std::string_view text, const TypeInfo& type) {
    // Only a ContentError counts as having no data; other exceptions reach the caller.
    try {
        const std::shared_ptr<Object> value = type.Create();
        Reader(std::string(source)).ReadObject(*value, Json::Parse(text, source));
        return value;
    } catch (const ContentError& error) {
        Log::Warning("Saved data is passed over: {0}", error.what());
        return {};
    }
}

void WarnOfUnknownSaved(std::string_view what) {
    const std::string text = Format("{0}: {1} is unknown to the content, and stays in the save as it was",
                                    CoreGeneralRepository::Storage()->Location(), what);
    if (Service<UnknownSaved>().Told.insert(text).second) Log::Warning("{0}", text);
}

void SaveSettings::Describe(TypeBuilder<SaveSettings>& type) {
    type.Field("m_Storage", &SaveSettings::m_Storage).Field("m_Encryption", &SaveSettings::m_Encryption);
}

void CoreGeneralRepository::Describe(TypeBuilder<CoreGeneralRepository>& type) {
    type.Field("m_Save", &CoreGeneralRepository::m_Save);
}

std::shared_ptr<SaveStorage> CoreGeneralRepository::Storage() {
    const Ref<CoreGeneralRepository> general = Get();
    const SaveSettings settings = general ? general->m_Save : SaveSettings();
    const std::shared_ptr<SaveStorage> storage =
        settings.m_Storage ? settings.m_Storage : Service<DefaultStorage>().File;
    // Without an encryption in the settings, the storage keeps the one it already has.
    if (settings.m_Encryption) storage->WithEncryption(settings.m_Encryption);
    return storage;
}

}  // namespace platform
