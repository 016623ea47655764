/*
 * Builds scripts as JSON text, spawns them on scene objects and reads back what they logged. Tests
 * compose a list from the instruction helpers, hand it to a trigger or parse it directly, run time
 * forward and compare the joined log.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/References.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Trigger.h"
#include "platform/scripting/variables/Variables.h"
#include "support/EngineTest.h"

namespace platform {

// Not a coroutine, so the exception leaves the call to Run itself instead of arriving inside a
// Task.
struct InstructionFail : Instruction {
    Task<> Run(Args) override { throw std::runtime_error("out of order"); }
};

/// Scripts under test speak through the log: `Say("a")` is an instruction, and `Heard()` what has been said so far.
class ScriptTest : public support::EngineTest {
protected:
    ScriptTest() { Register<InstructionFail>(); }

    // Doubled braces come out of Format as single ones; the word goes in unescaped, so it must
    // hold no quote or backslash.
    static std::string Say(std::string_view word) {
        return Format(R"({{"type": "InstructionLog", "m_Text": "{0}"}})", word);
    }
    static std::string Pause(double seconds) {
        return Format(R"({{"type": "InstructionWait", "m_Seconds": {0}}})", seconds);
    }
    static std::string List(std::initializer_list<std::string> items) {
        std::string list;
        for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
        return "[" + list + "]";
    }

    template <class T>
    static T Read(std::string_view json) {
        T value;
        FromJson(value, Json::Parse(json), "test", LiveReferences());
        return value;
    }

    // The fields are raw JSON members placed after a comma, so they must not be empty.
    template <class Component>
    Ref<Component> Add(const std::string& fields, const std::string& name = "Holder") {
        return Spawn(Format(R"({{"name": "{0}", "components": [{{"type": "{1}", {2}}}]}})", name,
                            TypeOf<Component>().Name, fields))
            ->template GetComponent<Component>();
    }
    // Both arguments are JSON: a bare event name needs its own quotes.
    Ref<Trigger> AddTrigger(const std::string& event, const std::string& instructions) {
        return Add<Trigger>(R"("m_TriggerEvent": )" + event + R"(, "m_Instructions": )" + instructions);
    }

    // Joins without separators and skips other levels, so errors have to be checked apart.
    std::string Heard() const {
        std::string heard;
        for (const LogEntry& entry : LogEntries) {
            if (entry.Level == LogLevel::Info) heard += entry.Text;
        }
        return heard;
    }
};

}  // namespace platform
