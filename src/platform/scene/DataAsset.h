#pragma once

#include "platform/core/TypeBuilder.h"

namespace platform {

/// Annotates an asset class whose files are not JSON. Such a class overrides `ReadBytes`.
struct RawFile {
    std::string Extension;  // with its dot
};

/// Shared data with a file of its own: settings, graphs, materials. A `Ref` field names it ("graphs/guard") or holds
/// it in place. It is loaded once and lives as long as the engine.
class DataAsset : public Object {
public:
    using Family = DataAsset;

    /// "graphs/guard"; empty for an asset that has no file of its own.
    const std::string& Name() const { return m_Name; }
    std::string DebugName() const override;
    Json ToReference() const override;

    /// Runs once the asset and all that it refers to have been read. Throwing refuses the content.
    virtual void OnEnable() {}
    /// Runs when the engine shuts down.
    virtual void OnDisable() {}
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

protected:
    DataAsset() = default;

    virtual void ReadDocument(const Json& json, Reader& reader) { reader.ReadObject(*this, json); }
    virtual void ReadBytes(const std::string& /*bytes*/, Reader& /*reader*/) {}

private:
    friend class Assets;

    std::string m_Name;
};

}  // namespace platform
