#pragma once

#include "platform/scripting/Args.h"
#include "platform/scripting/support/IdString.h"
#include "touch/types/ControlType.h"

namespace touch {

/// An on-screen control: an area that decides which fingers are its own, and a type that makes something of them.
class TouchControl final : public SceneComponent {
public:
    /// Self and Target are the control's object.
    platform::Args Args;

    TouchControl();
    static void Describe(TypeBuilder<TouchControl>& type);

    /// None when no control that has been created carries the id.
    static Ref<TouchControl> GetControlByID(const IdString& id);
    /// Raised with its id whenever a control has been created.
    static Signal<const IdString&>& EventInstantiateAny();

    const std::string& UniqueID() const { return m_UniqueID.ToString(); }
    void ChangeUniqueID(IdString newId);

    bool Interactable() const { return m_Interactable && IsActiveAndEnabled(); }
    /// Switching it off lifts the fingers that it holds.
    void SetInteractable(bool interactable);

    TTouchableArea& TouchableArea() const { return *m_TouchableArea; }
    TControlType& ControlType() const { return *m_ControlType; }
    /// The type as that class or interface; null when it is of another kind.
    template <class Kind>
    Kind* ControlTypeAs() const {
        return dynamic_cast<Kind*>(m_ControlType.get());
    }

    void OnInteractBegin(const Touch& touch);
    void OnInteractDrag(const Touch& touch);
    void OnInteractEnd(const Touch& touch);
    void BeginInteract(const Touch& touch);
    /// Does nothing for a finger that the area does not hold.
    void EndInteract(const Touch& touch);
    /// Lifts every finger. Called from a listener of a lift, it does so once that lift is complete.
    void ForceEndInteractAll();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { m_ControlType->OnStart(); }
    void OnFrame() override { m_ControlType->OnFrame(); }
    void OnDisable() override;
    void OnDestroy() override;

    bool m_Interactable = true;
    platform::UniqueID m_UniqueID;
    std::shared_ptr<TTouchableArea> m_TouchableArea;
    std::shared_ptr<TControlType> m_ControlType;

    bool m_IsEnding = false;
    bool m_MustEndAll = false;
};

/// A field that finds a control, directly or by its id.
class ControlReference {
public:
    enum class Option { ByRef, ByID };

    ControlReference() = default;
    explicit ControlReference(IdString id) : m_Option(Option::ByID), m_ID(std::move(id)) {}
    explicit ControlReference(Ref<TouchControl> control) : m_Control(control) {}
    static void Describe(TypeBuilder<ControlReference>& type);

    const IdString& ID() const { return m_ID; }
    Ref<TouchControl> Value() const;
    std::string ToString() const;

private:
    Option m_Option = Option::ByRef;
    Ref<TouchControl> m_Control;
    IdString m_ID;
};

}  // namespace touch
