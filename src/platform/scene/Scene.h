#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/scene/SceneObject.h"

namespace platform {

/// The running scene: it owns the objects, loads other scenes, and destroys what is doomed.
class Scene {
public:
    /// Raised with the scene's name after its objects are gone.
    static Signal<const std::string&>& Unloaded();

    /// Empty before the first scene.
    static const std::string& Name();
    /// Replaces the scene with "scenes/NAME" at the end of the frame. Bad content is logged against `asker`, and the
    /// old scene stays.
    static void RequestLoad(std::string name, const Object* asker = nullptr);
    /// The same at once, from outside the loop. Throws a `ContentError` before anything has changed.
    static void Load(std::string name);
    /// Builds one object from its description, as a scene file would, and adds it. Throws a `ContentError`.
    static Ref<SceneObject> Spawn(const Json& description, Ref<SceneObject> parent = {});
    /// Lets the object, with its whole hierarchy, live through scene loads.
    static void KeepAcrossLoads(Ref<SceneObject> object);

    static std::vector<Ref<SceneObject>> Roots();
    /// The first object, at any depth, with that name; or at that path below such an object ("Car/Body").
    /// The answer is kept until the hierarchy changes, so asking again each frame walks nothing and allocates nothing.
    static Ref<SceneObject> Find(std::string_view path, Search search = Search::ActiveOnly);
    /// Active objects only.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (root->IsSearched(search)) root->CollectComponents(found, search);
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (!root->IsSearched(search)) continue;
            if (const Ref<T> match = root->GetComponentInChildren<T>(search)) return match;
        }
        return {};
    }

    /// Adds a finished hierarchy, and runs the hooks of what is active in it.
    void Insert(const std::shared_ptr<SceneObject>& object, Ref<SceneObject> parent);
    void Doom(SceneObject& object);
    void Doom(SceneComponent& component);

    // For the loop.
    void DestroyDoomed();
    void LoadIfRequested();
    void DestroyEverything();

    /// Counts every change that can alter what a search by path finds: a name, a parent, an order of siblings, an
    /// active flag, a doom or an object that comes or goes. The count only grows, across engines too.
    static void NoteChange() { ++s_Changes; }

private:
    friend class SceneObject;

    /// What a search by path found, and the count of changes when it looked.
    struct Finding {
        std::uint64_t Changes = 0;
        Ref<SceneObject> Object;
    };
    using Findings = std::map<std::string, Finding, std::less<>>;
    // Paths that scripts build as they go could pile up without end; past this many the memory starts again.
    static constexpr std::size_t kMostFindings = 1024;

    struct Casualties {
        std::vector<std::shared_ptr<SceneObject>> Objects;
        std::vector<std::shared_ptr<SceneComponent>> Components;
    };

    static Ref<SceneObject> FindByWalking(std::string_view path, Search search);
    /// Depth first; `matches(SceneObject&)` says when to stop.
    template <class Matches>
    static SceneObject* FirstWhere(const SceneObject::Objects& objects, Search search, Matches& matches);
    static void AddSubtree(Casualties& casualties, const std::shared_ptr<SceneObject>& object);
    static void RunLastHooks(const Casualties& casualties);

    void Link(const std::shared_ptr<SceneObject>& object, Ref<SceneObject> parent);
    void Unload();
    Casualties ListCasualties() const;
    void FreeDoomed(const Casualties& casualties);

    std::string m_Name;
    std::optional<std::string> m_Requested;
    std::string m_RequestedBy;  // as the log names it: the asker may be gone by the end of the frame
    SceneObject::Objects m_Roots;
    std::vector<Ref<SceneObject>> m_DoomedObjects;
    std::vector<Ref<SceneComponent>> m_DoomedComponents;
    Signal<const std::string&> m_Unloaded;
    Findings m_Findings[2];  // by `Search`

    static inline std::uint64_t s_Changes = 1;
};

}  // namespace platform
