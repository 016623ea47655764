#pragma once

#include <unordered_map>

#include "platform/scene/DataAsset.h"

namespace platform {

/// A parsed content file.
struct Document {
    std::string File;  // as messages name it
    Json Root;
};

/// The content folder. A name is a path inside it, without the extension: "templates/sedan", "Settings".
/// Every failure is a `ContentError`; `referrer`, where given, is who gets the blame for a bad name.
class Assets {
public:
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return dynamic_cast<T&>(Load(name, TypeOf<T>()));
    }
    /// None when there is no such file.
    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Exists(name, TypeOf<T>()) ? Load<T>(name) : nullptr;
    }

    static DataAsset& Load(std::string_view name, const TypeInfo& kind, const Reader* referrer = nullptr);
    /// An asset that is written where it is used. Reading that place again gives the same asset.
    static DataAsset& LoadInPlace(const Json& json, const TypeInfo& kind, const Reader& place);
    static bool Exists(std::string_view name, const TypeInfo& kind);

    static const Document& Open(std::string_view name, const Reader* referrer = nullptr);
    /// Makes a document stand in for a name that has not been opened yet.
    static void Provide(std::string name, Document document);

    /// Runs the disable hooks, the youngest asset first.
    void DisableAll();

private:
    struct Entry {
        std::string Key;
        std::string Origin;  // file and place, for messages
        std::shared_ptr<DataAsset> Asset;
    };

    DataAsset* Cached(const std::string& key) const;
    DataAsset& Add(Entry entry, const std::function<void(DataAsset&)>& read);
    void EnablePending();

    std::unordered_map<std::string, Document> m_Documents;
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> m_ByKey;
    std::vector<Entry> m_Pending;  // read, each after what it refers to, but not yet enabled
    std::vector<std::shared_ptr<DataAsset>> m_Enabled;
    int m_Depth = 0;  // loads in progress
};

/// An asset that is looked for on first use and kept. While there is no such file, each use looks again; a file that is
/// refused is refused once and reads as none from then on, so that its mistake is told once and not at every use.
template <class T>
class KeptAsset {
public:
    Ref<T> Find(std::string_view name) {
        if (m_Asset || m_WasRefused) return m_Asset;
        try {
            m_Asset = Assets::Find<T>(name);
        } catch (...) {
            m_WasRefused = true;
            throw;
        }
        return m_Asset;
    }

private:
    Ref<T> m_Asset;
    bool m_WasRefused = false;
};

}  // namespace platform
