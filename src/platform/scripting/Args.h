#pragma once

#include "platform/scene/SceneComponent.h"

namespace platform {

/// Tells a run that it is no longer wanted. It is polled: the run ends normally, at its next look.
class ICancellable {
public:
    virtual bool IsCancelled() const = 0;

protected:
    ~ICancellable() = default;
};

class InstructionRun;

/// The context in which a node works: the object whose script it is, and the object that the script is about.
class Args {
public:
    Args() = default;
    /// Self and Target are both that object.
    Args(SceneObject& self) : Self(self), Target(self) {}
    explicit Args(Ref<SceneObject> self) : Self(self), Target(self) {}
    Args(Ref<SceneObject> self, Ref<SceneObject> target) : Self(self), Target(target) {}

    void ChangeTarget(Ref<SceneObject> target) { Target = target; }
    /// True once the run that handed out these arguments has been told to stop. Ask after every wait.
    bool IsCancelled() const;

    Ref<SceneObject> Self;
    Ref<SceneObject> Target;

private:
    friend class Instruction;
    friend class InstructionList;

    std::shared_ptr<InstructionRun> m_Run;
};

}  // namespace platform
