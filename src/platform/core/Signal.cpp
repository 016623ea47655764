/*
 * Keeps a signal's subscribers in a list behind a shared pointer that a running raise also holds.
 * Changes made during a raise go to a new list, but both lists share the subscriber records, so
 * the mark left on a removed one stops the older list from calling it.
 */
#include "platform/core/Signal.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void SignalBase::Subscriber::ReportFailure() const {
    Log::Failure(Owner.Get());
}

SubscriptionId SignalBase::Add(std::shared_ptr<Subscriber> subscriber, const Object* owner, MethodKey method) {
    // Counting from 1 across signals leaves 0, the default id, matching no subscription.
    static std::uint64_t lastId = 0;
    subscriber->Owner = owner;
    subscriber->Method = method;
    subscriber->Id = SubscriptionId{++lastId};

    if (!m_Subscribers) m_Subscribers = std::make_shared<Subscribers>();
    const bool isBeingRaised = m_Subscribers.use_count() > 1;
    // Sweeping out dead owners only when the list is copied or grows keeps subscribing cheap.
    if (isBeingRaised || m_Subscribers->size() == m_Subscribers->capacity()) {
        // Matches nothing, but during a raise it makes the private copy; growing the shared vector
        // would invalidate the iterators of the raise that walks it.
        RemoveWhere([](const Subscriber&) { return false; });
    }
    return m_Subscribers->emplace_back(std::move(subscriber))->Id;
}

void SignalBase::Unsubscribe(SubscriptionId id) {
    RemoveWhere([id](const Subscriber& subscriber) { return subscriber.Id == id; });
}

void SignalBase::UnsubscribeAll(const Object* owner) {
    RemoveWhere([owner](const Subscriber& subscriber) { return subscriber.Owner == owner; });
}

void SignalBase::Clear() {
    RemoveWhere([](const Subscriber&) { return true; });
}

bool SignalBase::HasSubscribers() const {
    return m_Subscribers && std::ranges::any_of(*m_Subscribers, &Subscriber::IsListening);
}

void SignalBase::Remove(std::int32_t ownerId, const MethodKey& method) {
    if (!m_Subscribers) return;
    // Searched from the back: after a method is subscribed twice, one removal takes the second and
    // leaves the first.
    const auto latest = std::find_if(m_Subscribers->rbegin(), m_Subscribers->rend(), [&](const auto& subscriber) {
        return subscriber->Owner.InstanceId() == ownerId && subscriber->Method == method;
    });
    if (latest != m_Subscribers->rend()) Unsubscribe((*latest)->Id);
}

void SignalBase::RemoveWhere(const std::function<bool(const Subscriber&)>& matches) {
    if (!m_Subscribers) return;
    if (m_Subscribers.use_count() > 1) m_Subscribers = std::make_shared<Subscribers>(*m_Subscribers);
    std::erase_if(*m_Subscribers, [&](const auto& subscriber) {
        subscriber->HasLeft = !subscriber->IsListening() || matches(*subscriber);
        return subscriber->HasLeft;
    });
}

}  // namespace platform
