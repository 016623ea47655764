#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

/// Names one subscription, so that a closure can be removed again. The default value names none.
enum class SubscriptionId : std::uint64_t {};

/// The part of `Signal` that does not depend on the arguments.
class SignalBase {
public:
    SignalBase() = default;
    /// Subscribers listen to one particular signal: a copy starts without any.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    /// Removes the latest subscription of that owner and method. Removing an absent one is harmless.
    template <class Owner, class Method>
    void Unsubscribe(const Owner* owner, Method method) {
        Remove(Ref(owner).InstanceId(), KeyOf(method));
    }
    void Unsubscribe(SubscriptionId id);
    void UnsubscribeAll(const Object* owner);
    void Clear();

    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Subscriber {
        bool IsListening() const { return !HasLeft && (Owner || Owner.InstanceId() == 0); }
        void ReportFailure() const;

        Ref<const Object> Owner;
        MethodKey Method{};
        SubscriptionId Id{};
        bool HasLeft = false;
    };
    using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    SubscriptionId Add(std::shared_ptr<Subscriber> subscriber, const Object* owner, MethodKey method);

    // Copied on write while a raise holds it, so that the snapshot costs one reference count.
    std::shared_ptr<Subscribers> m_Subscribers;

private:
    void Remove(std::int32_t ownerId, const MethodKey& method);
    void RemoveWhere(const std::function<bool(const Subscriber&)>& matches);
};

/// A multicast callback. Raising calls a snapshot of the subscribers in order, skips any that has died or left since,
/// and allocates nothing. A handler may do anything, even destroy the signal; one that throws is logged.
/// Subscribing twice means being called twice.
template <class... Arguments>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Calls `method` for as long as `owner` lives.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> SubscriptionId Subscribe(Owner* owner, Method method) {
        return Add(Wrap([owner, method](Arguments... arguments) { (owner->*method)(arguments...); }), owner,
                   KeyOf(method));
    }
    /// Calls a closure for as long as `owner` lives.
    SubscriptionId Subscribe(const Object* owner, Handler handler) { return Add(Wrap(std::move(handler)), owner, {}); }
    /// Calls a closure until it is unsubscribed.
    SubscriptionId Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

    void Raise(Arguments... arguments) const {
        if (!m_Subscribers) return;
        const std::shared_ptr<const Subscribers> snapshot = m_Subscribers;
        for (const auto& subscriber : *snapshot) {
            if (!subscriber->IsListening()) continue;
            try {
                static_cast<const Listener&>(*subscriber).Call(arguments...);
            } catch (...) {
                subscriber->ReportFailure();
            }
        }
    }

private:
    struct Listener : Subscriber {
        Handler Call;
    };

    static std::shared_ptr<Subscriber> Wrap(Handler handler) {
        return std::make_shared<Listener>(Listener{{}, std::move(handler)});
    }
};

}  // namespace platform
