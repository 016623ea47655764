/*
 * Lets scripts quit the application, set the time scale and ask whether a preference is stored.
 * The nodes keep no state of their own beyond their fields: they pass their work to Application,
 * Time and PreferenceStore, and the two instructions finish within the call.
 */
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Application.h"
#include "platform/scene/PreferenceStore.h"
#include "platform/scene/Time.h"
#include "platform/scripting/Actions.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/nodes/Registration.h"

namespace platform {
namespace {

class InstructionQuit final : public Instruction {
public:
    static void Describe(TypeBuilder<InstructionQuit>& type) { type.Title("Quit").Category("Application/Quit"); }
    Task<> Run(Args) override {
        Application::Quit();
        return {};
    }
};

class InstructionSetTimeScale final : public Instruction {
public:
    NumberGetterField m_Scale = 1;  // 0 holds the game; it outlasts the scene

    static void Describe(TypeBuilder<InstructionSetTimeScale>& type) {
        type.Title("Set Time Scale")
            .Category("Time/Set Time Scale")
            .Field("m_Scale", &InstructionSetTimeScale::m_Scale);
    }
    std::string Title() const override { return Format("Set time scale = {0}", m_Scale); }
    Task<> Run(Args args) override {
        // The getter is evaluated at each run, so a scale taken from a variable is the one that
        // holds at that moment.
        Time::SetScale(static_cast<float>(m_Scale.Get(args)));
        return {};
    }
};

/// Tells a first start from a stored choice of 0.
class ConditionHasPreference final : public Condition {
public:
    // Plain text and not a getter: the answer depends on the store alone, never on the Args of the
    // run.
    std::string m_Key;

    static void Describe(TypeBuilder<ConditionHasPreference>& type) {
        type.Title("Has Preference").Category("Storage/Has Preference").Field("m_Key", &ConditionHasPreference::m_Key);
    }
    std::string Summary() const override { return Format("Preference {0} is stored", m_Key); }
    bool Run(const Args&) const override { return PreferenceStore::HasKey(m_Key); }
};

}  // namespace

// The classes above are local to this file, so a new node must be listed here to be found by its
// name.
void RegisterApplicationNodes(TypeRegistry& types) {
    types.Add<InstructionQuit, InstructionSetTimeScale, ConditionHasPreference>();
}

}  // namespace platform
