/*
 * Keeps the preferences in one JSON object in memory, which the constructor fills from the file.
 * Lookups use that object alone, and `SetInt` changes it before writing the whole of it back.
 */
#include "platform/scene/PreferenceStore.h"

#include "platform/core/Codec.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/scene/Application.h"

namespace platform {
namespace {

constexpr const char* kFileName = "preferences.json";

std::string FilePath() {
    return Application::DataFolder() + "/" + kFileName;
}

}  // namespace

PreferenceStore::PreferenceStore() {
    LoadPlayerFile(FilePath(), [this](const std::string& bytes) {
        Json values = Json::Parse(bytes, kFileName);
        Reader reader(kFileName);
        if (!values.IsObject()) reader.FailExpecting("an object", values);
        // Reads each value as a whole number just to have a wrong one reported now; `number`
        // itself is dropped. `m_Values` is replaced only after all have passed.
        for (int number = 0; const std::string& key : values.Keys()) reader.ReadMember(number, values, key);
        m_Values = std::move(values);
    });
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    const Json* value = Service<PreferenceStore>().m_Values.Find(key);
    return value ? ToInt(value->AsNumber()) : fallback;
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Service<PreferenceStore>().m_Values.Find(key) != nullptr;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // `GetInt` gives 0 for a missing key, so without `HasKey` a first 0 would pass for unchanged
    // and not be stored.
    if (HasKey(key) && GetInt(key) == value) return;
    Json& values = Service<PreferenceStore>().m_Values;
    values.Set(key, value);
    Guarded(nullptr, [&] { WriteFileAtomically(FilePath(), values.Dump({.Indent = 2})); });
}

}  // namespace platform
