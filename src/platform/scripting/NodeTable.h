#pragma once

#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/Setter.h"

namespace platform {

/// Registers a family of nodes that all find a `Subject` through one object field and then do one small thing with it:
/// a row for each node, in place of a class. Without a subject a node gives its neutral value, or does nothing.
///
///     NodeTable<Lamp> lamps(types, "m_Lamp");
///     lamps.AddGetter("GetDecimalLampPower", "{0}.Power", &Lamp::Power).Title("Lamp Power");
///     lamps.AddCondition("ConditionLampIsLit", "Is {0} Lit", [](Lamp& lamp) { return lamp.Power() > 0; });
///     lamps.AddInstruction("InstructionLampDim", "Dim {0} to {1}", "m_Power", 0.5, &Lamp::SetPower);
///
/// In the texts {0} is the object field and {1} the value field. Each row returns its builder, for the editor texts.
template <class Subject>
class NodeTable {
public:
    using Finder = Subject* (*)(SceneObject& object);
    using Default = SceneObjectGetterField (*)();

    /// The subject is the object's component of that kind, unless `find` says otherwise. The field starts empty,
    /// unless `makeDefault` says otherwise.
    NodeTable(TypeRegistry& types, std::string_view field, Default makeDefault = nullptr, Finder find = FindComponent)
        : m_Types(types), m_Field(field), m_Default(makeDefault), m_Find(find) {}

    /// `read(Subject&)` decides the kind; any number makes a number getter.
    template <class Read>
    auto AddGetter(std::string_view name, const char* text, Read read) {
        using T = KindOf<std::invoke_result_t<Read, Subject&>>;
        return Add<GetterRow<T>>(name, text, std::function<T(Subject&)>(read));
    }

    /// `write(Subject&, value)` stores what `read(Subject&)` gives back.
    template <class Read, class Write>
    auto AddSetter(std::string_view name, const char* text, Read read, Write write) {
        using T = KindOf<std::invoke_result_t<Read, Subject&>>;
        return Add<SetterRow<T>>(name, text, std::function<T(Subject&)>(read), std::function<void(Subject&, T)>(write));
    }

    auto AddCondition(std::string_view name, const char* summary, std::function<bool(Subject&)> test) {
        return Add<ConditionRow>(name, summary, std::move(test));
    }

    auto AddInstruction(std::string_view name, const char* title, std::function<void(Subject&)> act) {
        return Add<InstructionRow>(name, title, std::move(act));
    }

    /// An instruction with one more getter field, which is read only when there is a subject. `initial` is its default
    /// and decides its kind.
    template <class Initial, class Act>
    auto AddInstruction(std::string_view name, const char* title, std::string_view valueField, Initial initial,
                        Act act) {
        using T = KindOf<Initial>;
        return Add<ValueInstructionRow<T>>(name, title, T(initial), std::function<void(Subject&, const T&)>(act))
            .Field(valueField, &ValueInstructionRow<T>::m_Value);
    }

private:
    template <class Result, class Plain = std::remove_cvref_t<Result>>
    using KindOf = std::conditional_t<std::is_arithmetic_v<Plain> && !std::is_same_v<Plain, bool>, double,
                                      std::conditional_t<std::is_same_v<Plain, const char*>, std::string, Plain>>;

    struct Setup {
        const char* Text;
        Default MakeDefault;
        Finder Find;
    };

    template <class Node>
    struct Row : Node {
        explicit Row(Setup setup) : m_Setup(setup) {
            if (setup.MakeDefault) m_Object = setup.MakeDefault();
        }
        Subject* Find(const Args& args) const {
            const Ref<SceneObject> object = m_Object.Get(args);
            return object ? m_Setup.Find(*object) : nullptr;
        }
        template <class... Values>
        std::string Text(const Values&... values) const {
            return Format(m_Setup.Text, m_Object, values...);
        }

        Setup m_Setup;
        SceneObjectGetterField m_Object;
    };

    template <class T>
    struct GetterRow final : Row<ValueGetter<T>> {
        GetterRow(Setup setup, std::function<T(Subject&)> read) : GetterRow::Row(setup), m_Read(std::move(read)) {}
        std::string String() const override { return this->Text(); }
        T Get(const Args& args) const override {
            Subject* subject = this->Find(args);
            return subject ? m_Read(*subject) : Neutral<T>();
        }

        std::function<T(Subject&)> m_Read;
    };

    template <class T>
    struct SetterRow final : Row<ValueSetter<T>> {
        SetterRow(Setup setup, std::function<T(Subject&)> read, std::function<void(Subject&, T)> write)
            : SetterRow::Row(setup), m_Read(std::move(read)), m_Write(std::move(write)) {}
        std::string String() const override { return this->Text(); }
        void Set(T value, const Args& args) const override {
            if (Subject* subject = this->Find(args)) m_Write(*subject, std::move(value));
        }
        T Get(const Args& args) const override {
            Subject* subject = this->Find(args);
            return subject ? m_Read(*subject) : Neutral<T>();
        }

        std::function<T(Subject&)> m_Read;
        std::function<void(Subject&, T)> m_Write;
    };

    struct ConditionRow final : Row<Condition> {
        ConditionRow(Setup setup, std::function<bool(Subject&)> test)
            : Row<Condition>(setup), m_Test(std::move(test)) {}
        std::string Summary() const override { return this->Text(); }
        bool Run(const Args& args) const override {
            Subject* subject = this->Find(args);
            return subject && m_Test(*subject);
        }

        std::function<bool(Subject&)> m_Test;
    };

    struct InstructionRow final : Row<Instruction> {
        InstructionRow(Setup setup, std::function<void(Subject&)> act)
            : Row<Instruction>(setup), m_Act(std::move(act)) {}
        std::string Title() const override { return this->Text(); }
        Task<> Run(Args args) override {
            if (Subject* subject = this->Find(args)) m_Act(*subject);
            return {};
        }

        std::function<void(Subject&)> m_Act;
    };

    template <class T>
    struct ValueInstructionRow final : Row<Instruction> {
        ValueInstructionRow(Setup setup, T initial, std::function<void(Subject&, const T&)> act)
            : Row<Instruction>(setup), m_Value(initial), m_Act(std::move(act)) {}
        std::string Title() const override { return this->Text(m_Value); }
        Task<> Run(Args args) override {
            if (Subject* subject = this->Find(args)) {
                m_Value.GetInto(args, m_Read);
                m_Act(*subject, m_Read);
            }
            return {};
        }

        GetterField<T> m_Value;
        std::function<void(Subject&, const T&)> m_Act;
        // The value as last read, kept so that a text put together again each time reuses its room.
        T m_Read = Neutral<T>();
    };

    static Subject* FindComponent(SceneObject& object) {
        if constexpr (std::is_same_v<Subject, SceneObject>) {
            return &object;
        } else {
            return ComponentCache::Get<Subject>(object).Get();
        }
    }

    template <class Node, class... Parts>
    TypeBuilder<Node> Add(std::string_view name, const char* text, Parts... parts) {
        return m_Types.AddRow<Node>(name, Setup{text, m_Default, m_Find}, parts...).Field(m_Field, &Node::m_Object);
    }

    TypeRegistry& m_Types;
    std::string_view m_Field;
    Default m_Default;
    Finder m_Find;
};

}  // namespace platform
