#pragma once

#include <algorithm>

#include "statemachine/model/StateMachineAsset.h"

namespace statemachine {

enum class Detection { Any, Name };

/// Passes on the changes of a holder's variables: all of them, or those of one name. It subscribes to the holder once,
/// with the target of its first listener.
template <std::derived_from<INameVariable> T>
class TDetectorNameVariable {
public:
    Ref<T> m_Variable;
    Detection m_When = Detection::Any;
    IdPathString m_Name;  // of a path, only the last segment is compared

    static void Describe(TypeBuilder<TDetectorNameVariable>& type) {
        type.Field("m_Variable", &TDetectorNameVariable::m_Variable)
            .Field("m_When", &TDetectorNameVariable::m_When)
            .Field("m_Name", &TDetectorNameVariable::m_Name);
    }

    int ListenersCount() const { return static_cast<int>(m_Listeners.size()); }

    void StartListening(const VariableCallback& callback, Ref<SceneObject> target = {}) {
        if (!m_Variable) return;
        if (m_Listeners.empty()) Subscribe(target);
        m_Listeners.emplace_back(callback);
        callback.Join(m_EventOnChange);
    }

    void StopListening(const VariableCallback& callback) {
        const auto listener = std::ranges::find(m_Listeners, &callback, &Ref<const VariableCallback>::Get);
        if (listener == m_Listeners.end()) return;
        m_Listeners.erase(listener);
        callback.Leave(m_EventOnChange);
        if (m_Listeners.empty()) Unsubscribe();
    }

private:
    void Subscribe(Ref<SceneObject> target) {
        m_Holder = m_Variable;
        m_Target = target;
        target ? m_Holder->Register(m_OnChange, target) : m_Holder->Register(m_OnChange);
    }

    void Unsubscribe() {
        if (!m_Holder) return;
        // Both forms: the target may have had no variables of its own when the detector subscribed.
        m_Holder->Unregister(m_OnChange, m_Target);
        m_Holder->Unregister(m_OnChange);
    }

    void OnChange(const std::string& name) const {
        if (m_When == Detection::Any || Split(m_Name.ToString(), '/').back() == name) m_EventOnChange.Raise(name);
    }

    VariableCallback m_OnChange{[this](const std::string& name) { OnChange(name); }};
    VariableSignal m_EventOnChange;
    std::vector<Ref<const VariableCallback>> m_Listeners;
    Ref<T> m_Holder;  // where it subscribed, and for which object
    Ref<SceneObject> m_Target;
};

using DetectorStateMachine = TDetectorNameVariable<StateMachineAsset>;

}  // namespace statemachine
