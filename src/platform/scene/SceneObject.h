#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Signal.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class SceneComponent;

/// Whether a search enters objects that are not active.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene hierarchy: a pose, components, an active flag, a layer and a tag.
/// Lookups and searches skip what has been handed to `Destroy`; searches include the object itself and go depth first.
class SceneObject final : public Object {
public:
    /// Raised when the world pose goes out of date, because this object or an ancestor moved; and not again until the
    /// pose has been read.
    Signal<> PoseChanged;

    /// A new, active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    static void Describe(TypeBuilder<SceneObject>& type);
    /// An object outside any scene; `Create` is what game code wants.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    /// "Car/Body/Door"
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    Json ToReference() const override;

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// True when the object and all its ancestors are active, in a running scene.
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool active);
    /// True once the object or an ancestor has been handed to `Destroy`.
    bool IsDoomed() const;

    Ref<SceneObject> Parent() const { return m_Parent; }
    Ref<SceneObject> Root();
    /// How many ancestors the object has: 0 for a root.
    int Depth() const;
    /// None makes the object a root. Throws when the object would become its own ancestor.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const;
    /// None for an index outside the children.
    Ref<SceneObject> Child(int index) const;
    std::vector<Ref<SceneObject>> Children() const;
    /// Calls `visit(SceneObject&)` for each child, without allocating.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (std::size_t i = 0; i < m_Children.size(); ++i) {
            if (!m_Children[i]->m_IsDoomed) visit(*m_Children[i]);
        }
    }
    void SetSiblingIndex(int index);
    /// The object at a relative path such as "Seat/RThigh" or "../Door", active or not.
    Ref<SceneObject> Find(std::string_view path);

    Vector3 LocalPosition() const { return m_Local.Position; }
    Quaternion LocalRotation() const { return m_Local.Rotation; }
    Vector3 LocalEulerAngles() const { return m_Local.Rotation.EulerAngles(); }
    Vector3 LocalScale() const { return m_Local.Scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().Position; }
    Quaternion Rotation() const { return World().Rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the scales down from the root; a turned child is never sheared.
    Vector3 WorldScale() const { return World().Scale; }
    Vector3 Right() const { return TransformDirection(Vector3::Right); }
    Vector3 Up() const { return TransformDirection(Vector3::Up); }
    Vector3 Forward() const { return TransformDirection(Vector3::Forward); }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    /// From the object's frame to the world and back: points and vectors with scale, directions without.
    Vector3 TransformPoint(Vector3 point) const { return Position() + TransformVector(point); }
    Vector3 TransformVector(Vector3 vector) const { return TransformDirection(Scale(vector, WorldScale())); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

    /// On an active object, the component's created and enabled hooks run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `setUp(T&)` fills in the settings before any hook runs.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        const std::shared_ptr<T> component = New<T>();
        setUp(*component);
        Attach(component);
        return component;
    }
    /// Takes a component that belongs to no object yet.
    Ref<SceneComponent> Attach(std::shared_ptr<SceneComponent> component);

    /// In all lookups `T` is a component class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        const TypeMatches matches = MatchesOf<T>();
        for (std::uint32_t k = 0; k < matches.Count; ++k) {
            const Match match = m_Matches[matches.First + k];
            if (LivingComponent(match.Index)) return static_cast<T*>(match.Component);
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    /// Calls `visit(T&)` for each such component in the object's order, without allocating. A component that the
    /// visit adds is visited too, and one that it destroys is not.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        const std::uint32_t version = m_ComponentsVersion;
        const TypeMatches matches = MatchesOf<T>();
        for (std::uint32_t k = 0; k < matches.Count; ++k) {
            const Match match = m_Matches[matches.First + k];
            if (!LivingComponent(match.Index)) continue;
            visit(*static_cast<T*>(match.Component));
            if (m_ComponentsVersion != version) {
                // The list changed under the visit, so the matches are gone: go on through the list as it is now.
                for (std::size_t i = match.Index + 1; i < m_Components.size(); ++i) {
                    if (T* other = ComponentAs<T>(i)) visit(*other);
                }
                return;
            }
        }
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        ForEachComponent<T>([&](T& match) { found.emplace_back(match); });
        return found;
    }
    /// The nearest one on this object or an ancestor, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !m_Parent ? own : m_Parent->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = GetComponent<T>();
        ForEachChild([&](const SceneObject& child) {
            if (!found && child.IsSearched(search)) found = child.GetComponentInChildren<T>(search);
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectComponents(found, search);
        return found;
    }
    /// Calls `visit(T&)` for each component that `GetComponentsInChildren` gives, in its order, without allocating.
    template <class T, class Visit>
    void ForEachComponentInChildren(Search search, Visit&& visit) const {
        ForEachComponent<T>(visit);
        ForEachChild([&](const SceneObject& child) {
            if (child.IsSearched(search)) child.ForEachComponentInChildren<T>(search, visit);
        });
    }
    /// Appends to `found` what `GetComponentsInChildren` gives.
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found, Search search) const {
        ForEachComponentInChildren<T>(search, [&](T& match) { found.emplace_back(match); });
    }
    /// The first component that is a `type`.
    Ref<SceneComponent> GetComponent(const TypeInfo& type) const;

private:
    friend class HierarchyBuilder;
    friend class HierarchyCopier;
    friend class ObjectTemplate;
    friend class Scene;

    using Objects = std::vector<std::shared_ptr<SceneObject>>;

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale = Vector3::One;
    };

    const Pose& World() const {
        if (m_WorldIsStale) RefreshWorld();
        return m_World;
    }
    void RefreshWorld() const;
    void InvalidateWorld();

    /// The components that are a `T`, living or not: `Count` of them from `First` in `m_Matches`.
    struct TypeMatches {
        const void* Type;
        std::uint32_t First;
        std::uint32_t Count;
    };
    struct Match {
        std::uint32_t Index;  // in m_Components
        void* Component;      // the component as a `T*`
    };
    /// One address for each type, as a key that costs no type information at run time.
    template <class T>
    static constexpr char kTypeKey = 0;

    template <class T>
    T* ComponentAs(std::size_t index) const {
        return dynamic_cast<T*>(LivingComponent(index));
    }
    /// Looks the type up in each component once; the answer holds until a component is added or removed.
    /// `T` and `const T` share their answer.
    template <class T>
    TypeMatches MatchesOf() const {
        using Plain = std::remove_const_t<T>;
        for (const TypeMatches& matches : m_TypeMatches) {
            if (matches.Type == &kTypeKey<Plain>) return matches;
        }
        TypeMatches found{&kTypeKey<Plain>, static_cast<std::uint32_t>(m_Matches.size()), 0};
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            if (Plain* match = dynamic_cast<Plain*>(ComponentAt(i))) {
                m_Matches.push_back({static_cast<std::uint32_t>(i), match});
                ++found.Count;
            }
        }
        m_TypeMatches.push_back(found);
        return found;
    }
    /// Called after every change to m_Components.
    void ForgetMatches();
    Object* ComponentAt(std::size_t index) const;
    Object* LivingComponent(std::size_t index) const;
    bool IsSearched(Search search) const { return m_IsActiveSelf || search == Search::IncludeInactive; }

    SceneObject& Adopt(std::shared_ptr<SceneObject> child);
    Objects& Siblings() const;
    std::shared_ptr<SceneObject> Detach();
    /// Brings the subtree's flags up to date, and lists the components whose object changed state.
    void UpdateActivity(std::vector<SceneComponent*>& affected);
    void UpdateActivity();
    void NotifyParentChanged();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsSceneRoot = false;  // false for the root of a template, or of something still being built
    bool m_IsDoomed = false;
    bool m_SurvivesLoad = false;
    mutable bool m_WorldIsStale = true;
    Ref<Object> m_Template;  // set on the root of a template

    Pose m_Local;
    mutable Pose m_World;

    SceneObject* m_Parent = nullptr;
    Objects m_Children;
    std::vector<std::shared_ptr<SceneComponent>> m_Components;
    std::uint32_t m_ComponentsVersion = 0;  // counts the changes to m_Components
    mutable std::vector<TypeMatches> m_TypeMatches;
    mutable std::vector<Match> m_Matches;
};

/// Disables and destroys the target at the end of the frame. Harmless twice, and for none.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<SceneComponent> component);
/// The same, after that much game time.
void DestroyAfter(Ref<SceneObject> object, float seconds);

}  // namespace platform
