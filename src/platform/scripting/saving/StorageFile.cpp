/*
 * Serves saved values from memory and touches the file at two points. Data reads and decrypts it
 * on the first access, and again on the first one after a commit; setting and deleting change only
 * the pairs in memory. Commit writes all pairs out together and drops them, so an uncommitted
 * change never reaches the file.
 */
#include "platform/scripting/saving/StorageFile.h"

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/scene/Application.h"

namespace platform {

void StorageFile::Describe(TypeBuilder<StorageFile>& type) {
    type.Title("File").Description("Stores all game information in one file on this device");
}

std::string StorageFile::Path() {
    return Application::DataFolder() + "/save.json";
}

StorageFile::Pairs& StorageFile::Data() {
    if (m_Data) return *m_Data;
    Pairs& pairs = m_Data.emplace();
    const bool wasRead = LoadPlayerFile(Path(), [&](const std::string& bytes) {
        const Json saved = Json::Parse(Encryption().Decrypt(bytes), Path());
        if (!saved.IsObject()) throw ContentError("it holds no saved game");
        for (std::size_t i = 0; i < saved.Size(); ++i) pairs[saved.Keys()[i]] = saved.Items()[i];
    });
    std::error_code error;
    // A missing file counts as an empty save. One that exists but was not read blocks Commit,
    // which would otherwise replace it with an empty save.
    m_IsBlocked = !wasRead && std::filesystem::exists(Path(), error);
    return pairs;
}

Task<> StorageFile::Commit() {
    Json saved = Json::Object();
    // Data also settles m_IsBlocked, so it has to run before the test below.
    for (const auto& [key, value] : Data()) saved.Set(key, value);
    // Whatever happens next, the file is the truth again: a save that fails must not come back with the next load.
    m_Data.reset();
    if (m_IsBlocked) throw std::runtime_error(Path() + " cannot be read, and is not overwritten");
    WriteFileAtomically(Path(), Encryption().Encrypt(saved.Dump({.Indent = 2})));
    co_return;
}

Task<> StorageFile::DeleteAll() {
    Data().Clear();
    return {};
}

Task<> StorageFile::DeleteKey(std::string key) {
    Data().Remove(key);
    return {};
}

Task<bool> StorageFile::HasKey(std::string key) {
    co_return Data().Contains(key);
}

Task<Value> StorageFile::Get(std::string key, const TypeInfo& type) {
    const Json* stored = Data().Find(key);
    // An absent key gives an empty Value, not an error.
    return Task<Value>::FromResult(stored ? Decode(Format("{0}: {1}", Path(), key), stored->Dump(), type) : Value());
}

Task<> StorageFile::Set(std::string key, const Object& value) {
    Data()[key] = Encode(value);
    return {};
}

}  // namespace platform
