/*
 * Keeps a tree of objects consistent while names, parents, active flags and poses change. A parent
 * owns its children through shared pointers, and a child points back with a plain one; the scene
 * owns its roots. Active flags are worked out from the top down, and components hear of it once
 * the whole subtree is settled. Setters store a local pose and mark the subtree stale; the next
 * read works out the world pose, refreshing stale ancestors on the way. Renaming, relinking and
 * activity changes call Scene::NoteChange, which outdates the scene's stored path searches.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/core/LayerMask.h"
#include "platform/core/Text.h"
#include "platform/scene/ComponentLoop.h"
#include "platform/scene/DataAsset.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

/// A flattened axis has no inverse; everything on it maps to 0.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

Task<> WaitAndDestroy(Ref<SceneObject> object, float seconds) {
    co_await WaitSeconds(seconds);
    Destroy(object);
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const auto object = New<SceneObject>(std::move(name));
    Service<Scene>().Insert(object, parent);
    return object;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Operation("SetActive", &SceneObject::SetActive)
        .Value("Active", &SceneObject::IsActiveInHierarchy)
        .Value("Position", &SceneObject::Position)
        .Value("EulerAngles", &SceneObject::EulerAngles);
}

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
    if (name == m_Name) return;
    m_Name = std::move(name);
    Scene::NoteChange();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(Format("there is no layer {0}", layer));
    if (std::exchange(m_Layer, layer) == layer) return;
    ForEachComponent<SceneComponent>(
        [](SceneComponent& component) { component.Notify(&SceneComponent::OnLayerChanged); });
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

Json SceneObject::ToReference() const {
    const SceneObject* root = this;
    while (root->m_Parent) root = root->m_Parent;
    const Ref<DataAsset> objectTemplate = root->m_Template.As<DataAsset>();
    if (!objectTemplate) return Json::Object({{"object", Path()}});
    // Inside a template the path is relative to its root: for root "Car", the object "Car/Body"
    // becomes "./Body" and the root itself ".". Find reads both forms, since it steps over ".".
    return Json::Object({{"template", objectTemplate->Name()}, {"object", "." + Path().substr(root->m_Name.size())}});
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) == active) return;
    Scene::NoteChange();
    UpdateActivity();
}

bool SceneObject::IsDoomed() const {
    return m_IsDoomed || (m_Parent && m_Parent->IsDoomed());
}

void SceneObject::UpdateActivity(std::vector<SceneComponent*>& affected) {
    const bool active = m_IsActiveSelf && (m_Parent ? m_Parent->m_IsActiveInHierarchy : m_IsSceneRoot);
    // A child's flag depends only on its own setting and its parent's flag, so an unchanged object
    // ends the walk for its whole subtree.
    if (std::exchange(m_IsActiveInHierarchy, active) == active) return;
    Scene::NoteChange();
    for (const auto& component : m_Components) affected.push_back(component.get());
    for (const auto& child : m_Children) child->UpdateActivity(affected);
}

void SceneObject::UpdateActivity() {
    // Collecting first means that no hook runs while part of the subtree still has its old flags.
    std::vector<SceneComponent*> affected;
    UpdateActivity(affected);
    ComponentLoop::FollowActivity(affected);
}

Ref<SceneObject> SceneObject::Root() {
    return m_Parent ? m_Parent->Root() : this;
}

int SceneObject::Depth() const {
    int depth = 0;
    for (const SceneObject* above = m_Parent; above; above = above->m_Parent) ++depth;
    return depth;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == m_Parent) return;
    // Both checks come before Detach, so a throw leaves the hierarchy as it was. IsWithin counts
    // the object itself, which rules out an object as its own parent.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Format("{0} cannot be put inside itself", Path()));
    for (const Ref<SceneObject> party : {Ref(this), parent}) {
        if (party && !party->Root()->m_IsSceneRoot) {
            throw std::logic_error(Format("{0} is not part of the scene", party->Path()));
        }
    }

    // A copy, taken while the old parent is still linked. With Keep::WorldPose it is then
    // expressed in the new parent's frame: world x 14 under an unturned parent at x 10 with scale
    // 2 becomes local x 2, and world scale 1 becomes 0.5.
    const Pose world = World();
    Service<Scene>().Link(Detach(), parent);
    if (keep == Keep::WorldPose) {
        m_Local = !parent
                      ? world
                      : Pose{parent->InverseTransformPoint(world.Position),
                             parent->Rotation().Inverse() * world.Rotation, Unscale(world.Scale, parent->WorldScale())};
    }
    // World() above left the pose fresh, so this does reach the subtree and raises PoseChanged.
    // The hooks come last, when link and local pose are both in place.
    InvalidateWorld();
    NotifyParentChanged();
    UpdateActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int SceneObject::ChildCount() const {
    return static_cast<int>(std::ranges::count(m_Children, false, &SceneObject::m_IsDoomed));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    for (const auto& child : m_Children) {
        // The index counts living children only: with A, a doomed B and C, index 1 gives C. A
        // negative index matches none.
        if (!child->m_IsDoomed && index-- == 0) return child;
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    ForEachChild([&](SceneObject& child) { children.emplace_back(child); });
    return children;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent && !m_IsSceneRoot) return;
    Objects& siblings = Siblings();
    const auto own = std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get);
    std::shared_ptr<SceneObject> self = std::move(*own);
    siblings.erase(own);
    // Counts living siblings with the object already taken out. Moving A to 2 in A, B, C, D passes
    // B and C and inserts before D, giving B, C, A, D. A negative index puts it first, one past
    // the end last.
    const auto next =
        std::ranges::find_if(siblings, [&](const auto& other) { return !other->m_IsDoomed && index-- <= 0; });
    siblings.insert(next, std::move(self));
    Scene::NoteChange();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    // One name at a time, each up to the next slash; an empty path is one empty name.
    for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
        end = path.find('/', start);
        const std::string_view name = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (name == "..") {
            object = object->m_Parent;
        } else if (name != ".") {
            const Objects& children = object->m_Children;
            const auto child = std::ranges::find_if(
                children, [&](const auto& each) { return !each->m_IsDoomed && each->m_Name == name; });
            object = child == children.end() ? nullptr : child->get();
        }
        // Stops before the next name would be looked up on a null object, as when ".." climbs
        // above a root.
        if (!object) break;
    }
    return object;
}

// Makes the link only; the child's active flag and world pose stay as they were, and SetParent
// updates them afterwards.
SceneObject& SceneObject::Adopt(std::shared_ptr<SceneObject> child) {
    Scene::NoteChange();
    child->m_Parent = this;
    return *m_Children.emplace_back(std::move(child));
}

SceneObject::Objects& SceneObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : Service<Scene>().m_Roots;
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
    // The sibling list may hold the last shared pointer, so ownership is taken before the erase.
    // Siblings() picks the list by m_Parent, which therefore has to be cleared after it.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    std::erase(Siblings(), self);
    Scene::NoteChange();
    m_Parent = nullptr;
    m_IsSceneRoot = false;
    return self;
}

void SceneObject::NotifyParentChanged() {
    ForEachComponent<SceneComponent>(
        [](SceneComponent& component) { component.Notify(&SceneComponent::OnParentChanged); });
    ForEachChild([](SceneObject& child) { child.NotifyParentChanged(); });
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_Local.Position, position) != position) InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == m_Local.Rotation) return;
    m_Local.Rotation = rotation.Normalized();
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_Local.Scale, scale) != scale) InvalidateWorld();
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_Parent ? m_Parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation) {
    // The position lands first, so a PoseChanged listener that reads the pose at once sees it with
    // the old rotation, and is called again if the rotation then changes.
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = (point - Position()).Normalized();
    if (direction != Vector3::Zero) SetRotation(Quaternion::LookRotation(direction, up));
}

Vector3 SceneObject::InverseTransformVector(Vector3 vector) const {
    // Undoes TransformVector in reverse order: that scales and then turns, so this turns back
    // first and then divides by the scale.
    return Unscale(InverseTransformDirection(vector), WorldScale());
}

void SceneObject::RefreshWorld() const {
    // Reading the parent's pose refreshes it too if it is stale, so a fresh object never has a
    // stale ancestor. InvalidateWorld relies on this when it stops early.
    m_World = !m_Parent ? m_Local
                        : Pose{m_Parent->TransformPoint(m_Local.Position), m_Parent->Rotation() * m_Local.Rotation,
                               Scale(m_Parent->WorldScale(), m_Local.Scale)};
    m_WorldIsStale = false;
}

void SceneObject::InvalidateWorld() {
    // Below a stale object everything is stale already, so moving something twice walks its subtree once.
    if (std::exchange(m_WorldIsStale, true)) return;
    // Goes by index, because a child's PoseChanged listener may change this list. Children raise
    // their signals before this object does.
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->InvalidateWorld();
    PoseChanged.Raise();
}

Ref<SceneComponent> SceneObject::Attach(std::shared_ptr<SceneComponent> component) {
    // The reference is to the component, not to its slot, so it holds even if a hook adds
    // components and the vector moves. Matches and owner are settled before FollowActivity,
    // because its hooks may already look components up.
    SceneComponent& attached = *m_Components.emplace_back(std::move(component));
    ForgetMatches();
    attached.m_Owner = this;
    attached.FollowActivity();
    return attached;
}

Ref<SceneComponent> SceneObject::GetComponent(const TypeInfo& type) const {
    const auto match = std::ranges::find_if(
        m_Components, [&](const auto& component) { return !component->m_IsDoomed && component->GetType().IsA(type); });
    return match == m_Components.end() ? nullptr : match->get();
}

void SceneObject::ForgetMatches() {
    // ForEachComponent compares this count after each visit to notice that its matches are gone.
    ++m_ComponentsVersion;
    // Cleared rather than freed, so that the next lookups reuse the room.
    m_TypeMatches.clear();
    m_Matches.clear();
}

Object* SceneObject::ComponentAt(std::size_t index) const {
    // Doomed components are included, because dooming leaves the list and its stored matches
    // alone; LivingComponent filters them at the time of use.
    return m_Components[index].get();
}

Object* SceneObject::LivingComponent(std::size_t index) const {
    return m_Components[index]->m_IsDoomed ? nullptr : m_Components[index].get();
}

void Destroy(Ref<SceneObject> object) {
    if (object) Service<Scene>().Doom(*object);
}

void Destroy(Ref<SceneComponent> component) {
    if (component) Service<Scene>().Doom(*component);
}

void DestroyAfter(Ref<SceneObject> object, float seconds) {
    // The caller gets no handle, so the wait cannot be called off through this function.
    WaitAndDestroy(object, seconds);
}

}  // namespace platform
