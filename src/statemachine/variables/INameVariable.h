#pragma once

#include "platform/scene/SceneObject.h"
#include "statemachine/Module.h"

namespace statemachine {

/// Raised with the name of the variable that was set.
using VariableSignal = Signal<const std::string&>;

/// A callback with an identity, by which it can be unregistered. Its registrations end with it.
class VariableCallback final : public Object {
public:
    explicit VariableCallback(VariableSignal::Handler handler) : m_Handler(std::move(handler)) {}
    VariableCallback(const VariableCallback&) = delete;

    void Join(VariableSignal& signal) const { signal.Subscribe(this, &VariableCallback::Invoke); }
    void Leave(VariableSignal& signal) const { signal.Unsubscribe(this, &VariableCallback::Invoke); }

private:
    void Invoke(const std::string& name) const { m_Handler(name); }

    VariableSignal::Handler m_Handler;
};

/// A holder of named variables that tells of their changes.
class INameVariable {
public:
    /// These follow the variables that the holder keeps for `target`.
    virtual void Register(const VariableCallback& callback, Ref<SceneObject> target) = 0;
    virtual void Unregister(const VariableCallback& callback, Ref<SceneObject> target) = 0;

    virtual void Register(const VariableCallback& callback) = 0;
    virtual void Unregister(const VariableCallback& callback) = 0;

protected:
    ~INameVariable() = default;
};

}  // namespace statemachine
