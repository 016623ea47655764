/*
 * Loads, searches and takes apart the hierarchy of the running scene. Objects are built outside
 * it, enter through `Link`, and have their activity updated once they hang in place. Destruction
 * has two steps: `Doom` marks and lists, and `DestroyDoomed` later runs the last hooks in rounds
 * and frees what is left. A requested load likewise waits for `LoadIfRequested`. Code that alters
 * the hierarchy calls `NoteChange`, because `Find` keeps its results for as long as `s_Changes`
 * stays the same.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/ScriptCall.h"
#include "platform/scene/Assets.h"
#include "platform/scene/ComponentLoop.h"
#include "platform/scene/HierarchyBuilder.h"

namespace platform {
namespace {

// Walks of the hierarchy are recursive, and a template may keep copying itself below itself.
constexpr int kDeepestHierarchy = 500;

// Last hooks that keep making and dooming more of their own kind would never let the frame end.
constexpr int kMostRoundsOfDestruction = 100;
// Counted on top of the components doomed at the outset, so that clearing a big scene does not
// reach the limit by its size alone.
constexpr std::size_t kMostFurtherCasualties = 50'000;

}  // namespace

Signal<const std::string&>& Scene::Unloaded() {
    return Service<Scene>().m_Unloaded;
}

const std::string& Scene::Name() {
    return Service<Scene>().m_Name;
}

void Scene::RequestLoad(std::string name, const Object* asker) {
    Scene& scene = Service<Scene>();
    // A later request replaces one that has not been served. The asker is kept as text, since the
    // object may be gone when the load fails.
    scene.m_Requested = std::move(name);
    scene.m_RequestedBy = asker ? asker->DebugName() : "";
}

void Scene::Load(std::string name) {
    // Built before anything is unloaded: if this throws, the current scene stays as it was.
    const SceneObject::Objects roots = HierarchyBuilder::BuildScene(Assets::Open("scenes/" + name));

    Scene& scene = Service<Scene>();
    scene.Unload();
    scene.m_Name = name;
    Service<Clock>().SceneLoadTime = Service<Clock>().GameTime;

    std::vector<SceneComponent*> components;
    for (const auto& root : roots) {
        scene.Link(root, {});
        root->UpdateActivity(components);
    }
    // Waits until all roots are linked, so that a hook in the first can already find objects in
    // the last.
    ComponentLoop::FollowActivity(components);
}

Ref<SceneObject> Scene::Spawn(const Json& description, Ref<SceneObject> parent) {
    const auto object = HierarchyBuilder::BuildLooseObject(description);
    Service<Scene>().Insert(object, parent);
    return object;
}

void Scene::KeepAcrossLoads(Ref<SceneObject> object) {
    // The mark goes on the root, because `Unload` asks only roots. Keeping a child therefore keeps
    // its whole tree.
    object->Root()->m_SurvivesLoad = true;
}

// Gives a new list, so callers may doom or insert roots while they go through it. Doomed roots
// stay in `m_Roots` until they are freed, and are left out here.
std::vector<Ref<SceneObject>> Scene::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Service<Scene>().m_Roots) {
        if (!root->m_IsDoomed) roots.emplace_back(root);
    }
    return roots;
}

Ref<SceneObject> Scene::Find(std::string_view path, Search search) {
    // The same path can lead to different objects in the two kinds of search, so each has its own
    // table.
    Findings& findings = Service<Scene>().m_Findings[search == Search::ActiveOnly ? 0 : 1];
    auto finding = findings.find(path);
    if (finding == findings.end()) {
        if (findings.size() >= kMostFindings) findings.clear();
        finding = findings.emplace(std::string(path), Finding{}).first;
    }
    // A null result is kept too, so a path that leads nowhere is not walked again until something
    // changes.
    if (finding->second.Changes != s_Changes) finding->second = {s_Changes, FindByWalking(path, search)};
    return finding->second.Object;
}

Ref<SceneObject> Scene::FindByWalking(std::string_view path, Search search) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // "Car/Body/Door" splits into "Car" and "Body/Door". A lone "Car" leaves ".", which leads to
    // the object itself.
    const std::string_view below = slash == std::string_view::npos ? "." : path.substr(slash + 1);

    Ref<SceneObject> found;
    const auto leadsThere = [&](SceneObject& object) {
        // A namesake counts only if the rest of the path leads on from it to an object the search
        // admits; otherwise the search continues.
        const Ref<SceneObject> end = object.Name() == name ? object.Find(below) : nullptr;
        if (end && (end->IsActiveInHierarchy() || search == Search::IncludeInactive)) found = end;
        return found != nullptr;
    };
    // A root wins over a namesake deep inside an earlier one.
    const SceneObject::Objects& roots = Service<Scene>().m_Roots;
    if (std::ranges::none_of(roots, [&](const auto& root) { return !root->m_IsDoomed && leadsThere(*root); })) {
        FirstWhere(roots, search, leadsThere);
    }
    return found;
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    const auto tagged = [tag](const SceneObject& object) { return object.Tag() == tag; };
    return FirstWhere(Service<Scene>().m_Roots, Search::ActiveOnly, tagged);
}

std::vector<Ref<SceneObject>> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    const auto collect = [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        // Never claims a match, which makes `FirstWhere` visit every object it searches.
        return false;
    };
    FirstWhere(Service<Scene>().m_Roots, Search::ActiveOnly, collect);
    return found;
}

// Goes depth first, an object before its children. One that is doomed or not searched hides
// everything below it. `matches` is taken by reference, so what a lambda gathers stays with the
// caller.
template <class Matches>
SceneObject* Scene::FirstWhere(const SceneObject::Objects& objects, Search search, Matches& matches) {
    for (const auto& object : objects) {
        if (object->m_IsDoomed || !object->IsSearched(search)) continue;
        if (matches(*object)) return object.get();
        if (SceneObject* below = FirstWhere(object->m_Children, search, matches)) return below;
    }
    return nullptr;
}

void Scene::Insert(const std::shared_ptr<SceneObject>& object, Ref<SceneObject> parent) {
    // Both checks come before `Link`, so a refused object leaves the scene unchanged. A parent at
    // depth 498 is accepted, one at 499 is not.
    if (parent && !parent->Root()->m_IsSceneRoot) {
        throw std::logic_error(Format("{0} is not part of the scene", parent->Path()));
    }
    if (parent && parent->Depth() + 1 >= kDeepestHierarchy) {
        throw std::length_error(Format("objects are nested more than {0} deep", kDeepestHierarchy));
    }
    Link(object, parent);
    // A world pose worked out while the object stood alone no longer holds under a parent.
    // Activity follows last, as hooks must find the object in place.
    object->InvalidateWorld();
    object->UpdateActivity();
}

void Scene::Link(const std::shared_ptr<SceneObject>& object, Ref<SceneObject> parent) {
    NoteChange();
    // This flag on the root is how `Insert` and `Doom` tell the scene's objects from a template's.
    object->m_IsSceneRoot = !parent;
    if (parent) {
        parent->Adopt(object);
    } else {
        m_Roots.push_back(object);
    }
}

void Scene::Doom(SceneObject& object) {
    if (!object.Root()->m_IsSceneRoot) return Log::ErrorAt(&object, "a template cannot be destroyed");
    // Only the top object is marked and listed; what hangs below is gathered in `ListCasualties`.
    // The exchange makes a second call do nothing.
    if (std::exchange(object.m_IsDoomed, true)) return;
    NoteChange();
    m_DoomedObjects.emplace_back(object);
}

void Scene::Doom(SceneComponent& component) {
    if (component.m_Owner && !std::exchange(component.m_IsDoomed, true)) m_DoomedComponents.emplace_back(component);
}

void Scene::DestroyDoomed() {
    if (m_DoomedObjects.empty() && m_DoomedComponents.empty()) return;

    // The last hooks may doom more, or add to and rescue from what is doomed: go round until all have had theirs.
    Casualties casualties = ListCasualties();
    const std::size_t mostCasualties = casualties.Components.size() + kMostFurtherCasualties;
    std::optional<ScriptCall> brake;
    // Ends when every listed component has had its turn. Objects without components pass at once
    // and go straight to being freed.
    for (int round = 0; !std::ranges::all_of(casualties.Components, &SceneComponent::m_IsBeingDestroyed); ++round) {
        // With 200 components at the outset, the limit is 50,200. Once the brake is set the rounds
        // go on, so that the remaining components are still marked and disabled.
        if (!brake && (round == kMostRoundsOfDestruction || casualties.Components.size() > mostCasualties)) {
            const SceneComponent* latest = casualties.Components.back().get();
            Log::ErrorAt(latest, "destroying objects keeps dooming more; the rest go without their scripts");
            brake.emplace(latest).RefuseTheRest();
        }
        RunLastHooks(casualties);
        // Listed afresh, since hooks may have doomed more or moved objects out of a doomed tree.
        casualties = ListCasualties();
    }
    FreeDoomed(casualties);
}

Scene::Casualties Scene::ListCasualties() const {
    Casualties casualties;
    for (const Ref<SceneObject>& object : m_DoomedObjects) {
        // The parent's subtree already holds this object, and listing it again would retire it
        // twice.
        const bool goesWithParent = object->m_Parent && object->m_Parent->IsDoomed();
        if (!goesWithParent) AddSubtree(casualties, std::static_pointer_cast<SceneObject>(object->shared_from_this()));
    }
    for (const Ref<SceneComponent>& component : m_DoomedComponents) {
        // A component on a doomed object comes with that object's subtree. This loop adds those
        // that go while their owner stays.
        if (!component || component->Owner().IsDoomed()) continue;
        casualties.Components.push_back(std::static_pointer_cast<SceneComponent>(component->shared_from_this()));
    }
    return casualties;
}

void Scene::AddSubtree(Casualties& casualties, const std::shared_ptr<SceneObject>& object) {
    casualties.Objects.push_back(object);
    casualties.Components.insert(casualties.Components.end(), object->m_Components.begin(), object->m_Components.end());
    for (const auto& child : object->m_Children) AddSubtree(casualties, child);
}

// Disables all the components of a round before the first `OnDestroy`, so that no such hook meets
// one of them still enabled. Those handled in an earlier round are passed over.
void Scene::RunLastHooks(const Casualties& casualties) {
    std::vector<SceneComponent*> components;
    for (const auto& component : casualties.Components) {
        if (!component->m_IsBeingDestroyed) components.push_back(component.get());
    }
    ComponentLoop::Sort(components);

    // A hook may move a child to safety before its turn comes.
    std::vector<SceneComponent*> disabled;
    for (SceneComponent* component : components) {
        if (!component->IsDoomed()) continue;
        component->m_IsBeingDestroyed = true;
        component->FollowActivity();
        disabled.push_back(component);
    }
    for (SceneComponent* component : disabled) component->Notify(&SceneComponent::OnDestroy);
    // A hook may have moved the owner out of the doomed tree after this component had its last
    // hooks. Dooming it by itself makes sure that it still goes.
    for (SceneComponent* component : disabled) Service<Scene>().Doom(*component);
}

void Scene::FreeDoomed(const Casualties& casualties) {
    // The shared pointers in `casualties` keep everything alive from here on, while the lists and
    // the hierarchy let go.
    m_DoomedObjects.clear();
    m_DoomedComponents.clear();
    Service<ComponentLoop>().DropIdle();

    const auto isDead = [](const auto& each) { return !each->IsAlive(); };
    if (!casualties.Objects.empty()) NoteChange();
    // All objects are retired before any is unlinked, so one sweep of a parent's children removes
    // all its dead ones.
    for (const auto& object : casualties.Objects) object->Retire();
    for (const auto& component : casualties.Components) {
        component->Retire();
        if (SceneObject* owner = component->m_Owner.Get(); owner && std::erase_if(owner->m_Components, isDead) > 0) {
            owner->ForgetMatches();
        }
    }
    for (const auto& object : casualties.Objects) {
        SceneObject* parent = std::exchange(object->m_Parent, nullptr);
        // A dead parent keeps its children in its list and goes together with them; only a living
        // one has to drop them.
        if (parent && parent->IsAlive()) std::erase_if(parent->m_Children, isDead);
    }
    std::erase_if(m_Roots, isDead);
}

void Scene::LoadIfRequested() {
    if (!m_Requested) return;
    const std::string asker = std::exchange(m_RequestedBy, {});
    try {
        // The request is cleared before loading starts. A failed load is thus not tried again each
        // time, and a request made by a hook during the load stays for the next call.
        Load(*std::exchange(m_Requested, std::nullopt));
    } catch (...) {
        Log::Write({LogLevel::Error, FailureText(std::current_exception()), asker});
    }
}

void Scene::Unload() {
    // Without a name no scene has been loaded yet, so there is nothing to announce, and objects
    // already inserted stay.
    if (m_Name.empty()) return;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!root->m_SurvivesLoad) Doom(*root);
    }
    DestroyDoomed();
    // Raised once the old objects are gone, but before `Load` sets the new name, so listeners get
    // the name of the scene that ended.
    m_Unloaded.Raise(m_Name);
}

void Scene::DestroyEverything() {
    // A last hook may bring a singleton back; a bound keeps two that revive each other from holding up the exit.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds && !m_Roots.empty(); ++round) {
        // Takes the roots kept across loads as well, unlike `Unload`.
        for (const Ref<SceneObject>& root : Roots()) Doom(*root);
        DestroyDoomed();
    }
}

}  // namespace platform
