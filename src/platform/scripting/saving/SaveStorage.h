#pragma once

#include "platform/core/Task.h"
#include "platform/scripting/support/Settings.h"
#include "platform/scripting/values/Value.h"

namespace platform {

/// The step between a storage's text and what it really writes. This base is the plain setting: it changes nothing.
class SaveEncryption : public Object {
public:
    using Family = SaveEncryption;

    virtual std::string Encrypt(std::string text) const { return text; }
    virtual std::string Decrypt(std::string text) const { return text; }
};

/// Where the save system keeps its pairs of key and value. Nothing lasts until `Commit` has succeeded.
class SaveStorage : public Object {
public:
    using Family = SaveStorage;

    virtual void WithEncryption(std::shared_ptr<const SaveEncryption> encryption) {
        m_Encryption = std::move(encryption);
    }
    /// Fails unless everything was written.
    virtual Task<> Commit() = 0;
    virtual Task<> DeleteAll() = 0;
    virtual Task<> DeleteKey(std::string key) = 0;
    virtual Task<bool> HasKey(std::string key) = 0;
    /// The stored value as an object of that type. Anything else, such as none, means that there is no data.
    virtual Task<Value> Get(std::string key, const TypeInfo& type) = 0;
    virtual Task<> Set(std::string key, const Object& value) = 0;
    /// Where the pairs are kept, as messages name it.
    virtual std::string Location() const { return GetType().Name; }

protected:
    const SaveEncryption& Encryption() const { return *m_Encryption; }

    static Json Encode(const Object& value);
    /// None, with a warning, when the text does not hold an object of that type. `source` tells the warning where the
    /// text was kept: the save and the key.
    static Value Decode(std::string_view source, std::string_view text, const TypeInfo& type);

private:
    std::shared_ptr<const SaveEncryption> m_Encryption = std::make_shared<SaveEncryption>();
};

/// Warns in the log, once for each text, that the saved game holds something that the content does not know (a
/// renamed item, say), and that it is kept in the save, so that it comes back when the content knows it again.
void WarnOfUnknownSaved(std::string_view what);

/// The save section of the general settings.
struct SaveSettings {
    std::shared_ptr<SaveStorage> m_Storage;        // none: a `StorageFile`
    std::shared_ptr<SaveEncryption> m_Encryption;  // none: plain

    static void Describe(TypeBuilder<SaveSettings>& type);
};

/// The general settings of the scripts: {"m_Save": {"m_Storage": "StorageFile"}}.
class CoreGeneralRepository final : public SettingsRepository<CoreGeneralRepository> {
public:
    static constexpr std::string_view RepositoryID = "core.general";

    SaveSettings m_Save;

    static void Describe(TypeBuilder<CoreGeneralRepository>& type);
    /// The storage that the settings name, or the default one, with its encryption in place.
    static std::shared_ptr<SaveStorage> Storage();
};

}  // namespace platform
