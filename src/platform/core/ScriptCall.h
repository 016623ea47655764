#pragma once

namespace platform {

class Object;

/// Counts one call that content chose (an instruction, a bound operation) for as long as it lives, so that scripts
/// which run one another in a ring cannot exhaust the stack.
///
/// The call that goes too deep is logged and refused, and so is every other until the outermost has returned: a ring
/// with a fork in it would otherwise be entered again from every level on the way back, which takes for ever.
class ScriptCall {
public:
    /// `source` gets the blame.
    explicit ScriptCall(const Object* source);
    ScriptCall(const ScriptCall&) = delete;
    ~ScriptCall();

    bool IsAllowed() const { return m_IsAllowed; }
    /// Refuses every further call until the outermost has returned, for a ring that does not grow the stack.
    void RefuseTheRest();

private:
    bool m_IsAllowed;
};

}  // namespace platform
