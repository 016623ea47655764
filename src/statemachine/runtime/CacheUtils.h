#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/scene/SceneComponent.h"
#include "statemachine/Module.h"

namespace statemachine {

struct TypeExtension {
    /// A deep copy of the stored fields; that of an object is of the object's own kind.
    template <class T>
    static std::shared_ptr<T> Clone(const T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return platform::Clone(target);
        } else {
            auto copy = std::make_shared<T>();
            Copier().Copy(*copy, target);
            return copy;
        }
    }
};

struct ExceptionToLog {
    /// Calls the action if there is one. Despite the name, a failure travels on.
    template <class... Parameters, class... Arguments>
    static void Call(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
        if (action) action(std::forward<Arguments>(arguments)...);
    }
};

/// What a node needs for itself in one context, found by `NodeId`: a hidden component on the context object, and its
/// own copy of the node's list. Each is made once.
class CacheUtils {
public:
    /// The start-up hook.
    static void Initialize();

    /// None without a context.
    template <class T>
    static Ref<T> GetCached(Ref<SceneObject> context, int instanceID) {
        if (!context) return {};
        const Ref<SceneComponent> known = RecordOf(instanceID, context).components[typeid(T)];
        if (known) return static_cast<T&>(*known);
        // The new component's hooks may use the cache too, so the record is looked up again.
        const Ref<T> added = context->AddComponent<T>();
        RecordOf(instanceID, context).components[typeid(T)] = added;
        return added;
    }

    /// Null without data. A record that this call makes lasts as long as `holder`, which holds the data.
    template <class T>
    static std::shared_ptr<T> GetCachedData(const T* data, int instanceID, Ref<Object> holder) {
        if (!data) return nullptr;
        std::shared_ptr<void>& copy = RecordOf(instanceID, holder).datas[typeid(T)];
        if (!copy) copy = TypeExtension::Clone(*data);
        return std::static_pointer_cast<T>(copy);
    }

    /// Drops the records of objects that are gone.
    static void Prune();
    static std::size_t RecordCount();

private:
    struct Cache {
        Ref<Object> reference;  // what the record was made for
        std::unordered_map<std::type_index, Ref<SceneComponent>> components;
        std::unordered_map<std::type_index, std::shared_ptr<void>> datas;
    };

    static Cache& RecordOf(int instanceID, Ref<Object> reference);

    std::unordered_map<int, Cache> m_Cache;
};

}  // namespace statemachine
