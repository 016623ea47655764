#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Json;
class TypeInfo;

/// Names one object for ever: the slot tells where to look, the id whether it is still the same object.
struct Identity {
    std::int32_t Id = 0;
    std::uint32_t Slot = 0;

    bool IsAlive() const { return s_Occupants[Slot] == Id; }

private:
    friend class Object;
    static std::int32_t* s_Occupants;  // the id that holds each slot; slot 0 matches no id
};

/// The root of everything that has an identity: scene objects, components, assets and script nodes.
/// An object can be the target of a `Ref`, own a signal subscription, and be built from data by its type's name.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// A copy is another object, so it gets an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Never 0 and never reused.
    std::int32_t InstanceId() const { return m_Identity.Id; }
    Identity GetIdentity() const { return m_Identity; }
    /// False once destroyed. A task that is still waiting may keep the memory around for longer.
    bool IsAlive() const { return m_Identity.IsAlive(); }

    const TypeInfo& GetType() const;
    /// How log lines name the object: its path in the scene, its asset name or its type.
    virtual std::string DebugName() const;
    /// How stored data points at the object; null when it cannot.
    virtual Json ToReference() const;

protected:
    /// The second construction phase, run by `New` and by the registry once virtual calls dispatch.
    virtual void OnConstructed() {}
    /// Makes every `Ref` to the object read as none.
    void Retire();

private:
    friend class TypeInfo;

    Identity m_Identity;
    const TypeInfo* m_Type = nullptr;
};

}  // namespace platform
