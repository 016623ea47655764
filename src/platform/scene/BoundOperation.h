#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

/// A call that content chooses by name, among the operations that a class has described:
///
///     {"object": "Car", "call": "CarController.EnterInCar"}
///     {"object": "./Menu", "call": "SceneObject.SetActive", "argument": false}
class BoundOperation {
public:
    /// Calls it on the bound object; nothing happens once that has been destroyed.
    void Invoke() const;
    /// Calls it on another object, for a binding that names none; nothing happens when that lacks the component.
    void InvokeOn(SceneObject& object) const;

    bool HasTarget() const { return m_Target.InstanceId() != 0; }
    /// "CarController.EnterInCar"
    std::string ToString() const;

private:
    friend class BoundEvent;
    friend struct Codec<BoundOperation>;

    void Call(Object& target) const;

    Ref<Object> m_Target;
    const TypeInfo* m_Type = nullptr;
    const OperationInfo* m_Operation = nullptr;
    std::shared_ptr<void> m_Argument;
};

template <>
struct Codec<BoundOperation> {
    static void Read(BoundOperation& value, const Json& json, Reader& reader);
    static Json Write(const BoundOperation& value);
    static void Copy(BoundOperation& to, const BoundOperation& from, Copier& copier);
};

/// A signal to which content can subscribe too: it is stored as a list of bound operations, which run first.
class BoundEvent : public Signal<> {
public:
    std::vector<BoundOperation> Operations;

    void Raise() const;
};

template <>
struct Codec<BoundEvent> {
    static void Read(BoundEvent& value, const Json& json, Reader& reader);
    static Json Write(const BoundEvent& value);
    static void Copy(BoundEvent& to, const BoundEvent& from, Copier& copier);
};

/// A member as content and the command line name it: "CarController.EngineRPM".
struct MemberPath {
    /// Fails through the reader unless the part before the last dot is `SceneObject` or a component class.
    static MemberPath Parse(std::string_view text, const Reader& reader);
    /// The object itself, or its first component of that class.
    Ref<Object> HolderOn(SceneObject& object) const;

    const TypeInfo* Type = nullptr;
    std::string Member;
};

}  // namespace platform
