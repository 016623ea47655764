#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scripting/saving/SaveStorage.h"

namespace platform {

/// The default storage: one JSON file in the player's data folder, which a commit replaces whole or not at all.
class StorageFile final : public SaveStorage {
public:
    static void Describe(TypeBuilder<StorageFile>& type);
    static std::string Path();

    Task<> Commit() override;
    Task<> DeleteAll() override;
    Task<> DeleteKey(std::string key) override;
    Task<bool> HasKey(std::string key) override;
    Task<Value> Get(std::string key, const TypeInfo& type) override;
    Task<> Set(std::string key, const Object& value) override;
    std::string Location() const override { return Path(); }

private:
    using Pairs = OrderedMap<std::string, Json>;

    /// Reads the file on first use.
    Pairs& Data();

    std::optional<Pairs> m_Data;
    bool m_IsBlocked = false;  // by a file that could be neither read nor set aside
};

}  // namespace platform
