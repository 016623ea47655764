/*
 * Loads assets from the content folder and keeps each under a key. Load and LoadInPlace look in
 * m_ByKey first; on a miss they construct the object and pass Add a function that reads it.
 * Reading may load further assets, and m_Depth counts how deep that goes. The enable hooks wait
 * until the outermost load has read everything, and a failure takes the assets still pending out
 * again.
 */
#include "platform/scene/Assets.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/Text.h"
#include "platform/scene/Application.h"
#include "platform/scene/References.h"
#include "platform/scene/SceneCount.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJson = ".json";
constexpr int kLongestChain = 100;

[[noreturn]] void Refuse(const Reader* referrer, const std::string& message) {
    if (referrer) referrer->Fail(message);
    throw ContentError(message);
}

bool StaysInsideContent(std::string_view name) {
    const auto isPlain = [](std::string_view piece) { return !piece.empty() && piece != "." && piece != ".."; };
    // Refusing empty pieces rules out "/a" and "a//b". The view is given its length because it
    // would otherwise end before the null character.
    return std::ranges::all_of(Split(name, '/'), isPlain) &&
           name.find_first_of(std::string_view("\\\0", 2)) == name.npos;
}

std::string PathOf(std::string_view name, std::string_view extension) {
    return Format("{0}/{1}{2}", Application::ContentFolder(), name, extension);
}

std::vector<std::string> NamesWithExtension(std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    const fs::path content = Application::ContentFolder();
    // With the error code, a folder that cannot be opened gives an empty list and not an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content, error)) {
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(content).replace_extension().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string ReadContent(std::string_view name, std::string_view extension, const Reader* referrer) {
    if (!StaysInsideContent(name)) Refuse(referrer, Format("\"{0}\" is not a name inside the content folder", name));
    std::optional<std::string> bytes = ReadFile(PathOf(name, extension));
    if (bytes) return std::move(*bytes);
    Refuse(referrer, Format("there is no file \"{0}{1}\" in the content folder{2}", name, extension,
                            DidYouMean(name, NamesWithExtension(extension))));
}

std::shared_ptr<DataAsset> Construct(const TypeInfo& type) {
    return std::static_pointer_cast<DataAsset>(type.Create());
}

}  // namespace

// Walks the folder at each call, and does not count documents that came through Provide.
int SceneCount() {
    const auto isScene = [](const std::string& name) { return name.starts_with("scenes/"); };
    return int(std::ranges::count_if(NamesWithExtension(kJson), isScene));
}

DataAsset& Assets::Load(std::string_view name, const TypeInfo& kind, const Reader* referrer) {
    Assets& assets = Service<Assets>();
    const std::string key(name);
    if (DataAsset* asset = assets.Cached(key)) {
        if (asset->GetType().IsA(kind)) return *asset;
        Refuse(referrer, Format("\"{0}\" is a {1}, not a {2}", name, asset->GetType().Name, kind.Name));
    }

    if (const RawFile* raw = kind.Notes.Find<RawFile>()) {
        const std::string bytes = ReadContent(name, raw->Extension, referrer);
        Reader reader(key + raw->Extension);
        return assets.Add({key, reader.File(), Construct(kind)}, [&](DataAsset& asset) {
            asset.m_Name = key;
            asset.ReadBytes(bytes, reader);
        });
    }

    const Document& document = Open(name, referrer);
    References references;
    Reader reader(document.File, &references);
    return assets.Add({key, document.File, Construct(reader.TypeNamedIn(document.Root, kind))}, [&](DataAsset& asset) {
        asset.m_Name = key;
        asset.ReadDocument(document.Root, reader);
    });
}

DataAsset& Assets::LoadInPlace(const Json& json, const TypeInfo& kind, const Reader& place) {
    Assets& assets = Service<Assets>();
    const std::string origin = Format("{0}: {1}", place.File(), place.Place());
    // A name with a leading slash is refused as a file, which keeps these keys apart from file
    // names. The text is part of the key, so other text at the same place makes a new asset.
    const std::string key = Format("/{0} {1} {2}", origin, kind.QualifiedName(), json.Dump());
    if (DataAsset* asset = assets.Cached(key)) return *asset;

    References references;
    Reader reader(place.File(), &references, place.Place());
    return assets.Add({key, origin, Construct(reader.TypeNamedIn(json, kind))},
                      [&](DataAsset& asset) { asset.ReadDocument(json, reader); });
}

bool Assets::Exists(std::string_view name, const TypeInfo& kind) {
    const Assets& assets = Service<Assets>();
    // A document that was opened or provided counts for any kind, without a look at the disk.
    if (assets.m_Documents.contains(std::string(name))) return true;
    const RawFile* raw = kind.Notes.Find<RawFile>();
    std::error_code error;
    return StaysInsideContent(name) && fs::is_regular_file(PathOf(name, raw ? raw->Extension : kJson), error);
}

const Document& Assets::Open(std::string_view name, const Reader* referrer) {
    auto& documents = Service<Assets>().m_Documents;
    const std::string key(name);
    if (const auto known = documents.find(key); known != documents.end()) return known->second;

    const std::string file = key + std::string(kJson);
    Json root = Json::Parse(ReadContent(name, kJson, referrer), file);
    // Elements of an unordered_map stay where they are as it grows, so a caller's reference
    // outlasts the nested loads that add more documents.
    return documents.emplace(key, Document{file, std::move(root)}).first->second;
}

// Replaces a document of that name, but an asset already read from it stays in m_ByKey as it is.
void Assets::Provide(std::string name, Document document) {
    Service<Assets>().m_Documents.insert_or_assign(std::move(name), std::move(document));
}

void Assets::DisableAll() {
    while (!m_Enabled.empty()) {
        const std::shared_ptr<DataAsset> asset = std::move(m_Enabled.back());
        // Off the list before its hook runs, so a hook that comes back here does not meet the same
        // asset again.
        m_Enabled.pop_back();
        Guarded(asset.get(), [&] { asset->OnDisable(); });
    }
}

DataAsset* Assets::Cached(const std::string& key) const {
    const auto known = m_ByKey.find(key);
    return known == m_ByKey.end() ? nullptr : known->second.get();
}

DataAsset& Assets::Add(Entry entry, const std::function<void(DataAsset&)>& read) {
    if (m_Depth >= kLongestChain) {
        throw ContentError(Format("{0}: assets refer to one another more than {1} deep", entry.Origin, kLongestChain));
    }
    // Listed before it is read, so that assets may refer to each other in a ring.
    m_ByKey[entry.Key] = entry.Asset;
    ++m_Depth;
    try {
        read(*entry.Asset);
        // Whatever the read loaded has been added by now, so dependencies come first. In a ring
        // where A refers to B and B to A, B finds A listed but unread, and the order is B, A.
        m_Pending.push_back(entry);
        if (m_Depth == 1) EnablePending();
    } catch (...) {
        // Nothing that may refer to a refused asset stays behind.
        m_ByKey.erase(entry.Key);
        // The asset itself has its own erase above, as a failed read leaves it out of this list.
        for (const Entry& pending : std::exchange(m_Pending, {})) m_ByKey.erase(pending.Key);
        --m_Depth;
        throw;
    }
    --m_Depth;
    return *entry.Asset;
}

// m_Depth is still 1 here, so an asset loaded by a hook only joins m_Pending and gets its turn in
// this loop. The entry is copied because the list may change meanwhile. It is erased by identity,
// and only after its hook, so that one that fails is still among those that Add removes.
void Assets::EnablePending() {
    while (!m_Pending.empty()) {
        const Entry entry = m_Pending.front();
        try {
            entry.Asset->OnEnable();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& objection) {
            throw ContentError(Format("{0}: {1}", entry.Origin, objection.what()));
        }
        m_Enabled.push_back(entry.Asset);
        std::erase_if(m_Pending, [&](const Entry& pending) { return pending.Asset == entry.Asset; });
    }
}

}  // namespace platform
