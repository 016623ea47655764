#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

struct MissingReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissingReference(bool wasDestroyed);

/// A checked handle to an `Object`, or to an interface that one implements. It owns nothing, reads as none once its
/// target is destroyed, and throws `MissingReference` when it is used while none. Cheap to copy: pass it by value.
template <class T>
class Ref {
    template <class U>
    static constexpr bool kAccepts = std::is_convertible_v<U*, T*>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires kAccepts<U> Ref(U* target) : m_Target(target) {
        if (target) m_Identity = IdentityOf(*target);
    }

    template <class U>
    requires kAccepts<U> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires kAccepts<U> Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
    requires kAccepts<U> Ref(const Ref<U>& other) : m_Target(other.Get()), m_Identity(other.m_Identity) {}

    explicit operator bool() const { return m_Identity.IsAlive(); }
    /// The target, or null. Never keep the pointer.
    T* Get() const { return *this ? m_Target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowMissingReference(m_Identity.Id != 0);
        return m_Target;
    }

    /// Still answers after the target is gone; 0 when there never was one.
    std::int32_t InstanceId() const { return m_Identity.Id; }

    /// The target as a kind that the caller knows it to be, without reading the target.
    template <class U>
    Ref<U> Downcast() const {
        static_assert(std::is_base_of_v<T, U>);
        Ref<U> result;
        result.m_Target = static_cast<U*>(m_Target);
        result.m_Identity = m_Identity;
        return result;
    }

    /// The target as another kind, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All references that read as none are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? InstanceId() == other.InstanceId() : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static Identity IdentityOf(const U& target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return target.GetIdentity();
        } else {
            return dynamic_cast<const Object&>(target).GetIdentity();
        }
    }

    T* m_Target = nullptr;
    Identity m_Identity;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace platform
