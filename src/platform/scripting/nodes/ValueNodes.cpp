/*
 * Supplies conditions that compare values and getters that compute numbers and texts from other
 * getters. Each node keeps its operands as fields, resolves them with the Args given to Run or
 * Get, and stores no result between calls. Describe binds the fields to their content names, while
 * Summary and String take no Args and so show the operands rather than a result.
 * RegisterValueNodes enters the nodes in the registry and makes one arithmetic type for each row
 * of a table, with a single class behind them.
 */
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/nodes/Registration.h"
#include "platform/scripting/values/Choices.h"
#include "platform/scripting/values/Comparisons.h"

namespace platform {
namespace {

class ConditionCompareNumber final : public Condition {
public:
    NumberGetterField m_Value;
    CompareDouble m_Is;

    static void Describe(TypeBuilder<ConditionCompareNumber>& type) {
        type.Title("Compare Number")
            .Category("Math/Compare Number")
            .Field("m_Value", &ConditionCompareNumber::m_Value)
            .Field("m_Is", &ConditionCompareNumber::m_Is);
    }
    std::string Summary() const override { return Format("{0} {1}", m_Value, m_Is); }
    bool Run(const Args& args) const override { return m_Is.Match(m_Value.Get(args), args); }
};

/// Compares values of any kind: flags, texts, objects.
class ConditionEquals final : public Condition {
public:
    AnyGetterField m_Value;
    // With only m_Value set, the condition asks whether that value equals true.
    AnyGetterField m_Is = true;

    static void Describe(TypeBuilder<ConditionEquals>& type) {
        type.Title("Equals")
            .Category("Logic/Equals")
            .Field("m_Value", &ConditionEquals::m_Value)
            .Field("m_Is", &ConditionEquals::m_Is);
    }
    std::string Summary() const override { return Format("{0} = {1}", m_Value, m_Is); }
    bool Run(const Args& args) const override {
        // The local makes m_Value resolve before m_Is. C++ leaves the order of the two sides of ==
        // open, which would show if a getter had effects or drew random numbers.
        const Value value = m_Value.Get(args);
        return value == m_Is.Get(args);
    }
};

struct Arithmetics {
    const char* Name;
    const char* Text;
    double (*Combine)(double a, double b);
};

// Getters keep a pointer to their row, so the table needs its static lifetime. Divide gives 0 for
// a divisor of 0. Round takes b as the step: 7 to the nearest 5 is Round(1.4) * 5 = 5, and a step
// of 0 rounds to a whole number. Adding 0.0 turns a negative zero into a plain one.
constexpr Arithmetics kArithmetics[] = {
    {"Add", "({0} + {1})", [](double a, double b) { return a + b; }},
    {"Subtract", "({0} - {1})", [](double a, double b) { return a - b; }},
    {"Multiply", "({0} × {1})", [](double a, double b) { return a * b; }},
    {"Divide", "({0} ÷ {1})", [](double a, double b) { return b == 0 ? 0 : a / b; }},
    {"Min", "Min({0}, {1})", [](double a, double b) { return Min(a, b); }},
    {"Max", "Max({0}, {1})", [](double a, double b) { return Max(a, b); }},
    {"Round", "{0} to the nearest {1}",
     [](double a, double b) { return (b == 0 ? Round(a) : Round(a / b) * b) + 0.0; }},
};

class GetDecimalArithmetic final : public NumberGetter {
public:
    NumberGetterField m_A;
    NumberGetterField m_B;

    explicit GetDecimalArithmetic(const Arithmetics* row) : m_Row(row) {}
    static void Describe(TypeBuilder<GetDecimalArithmetic>& type) {
        type.Field("m_A", &GetDecimalArithmetic::m_A).Field("m_B", &GetDecimalArithmetic::m_B);
    }
    std::string String() const override { return Format(m_Row->Text, m_A, m_B); }
    double Get(const Args& args) const override {
        // Resolved first for the same reason as in ConditionEquals: the order of call arguments is
        // open too.
        const double a = m_A.Get(args);
        return m_Row->Combine(a, m_B.Get(args));
    }

private:
    const Arithmetics* m_Row;
};

class GetDecimalDistance final : public NumberGetter {
public:
    PositionGetterField m_From = Role::Self;
    PositionGetterField m_To = Role::Player;

    static void Describe(TypeBuilder<GetDecimalDistance>& type) {
        type.Title("Distance")
            .Category("Math/Distance")
            .Field("m_From", &GetDecimalDistance::m_From)
            .Field("m_To", &GetDecimalDistance::m_To);
    }
    std::string String() const override { return Format("Distance from {0} to {1}", m_From, m_To); }
    double Get(const Args& args) const override {
        const Vector3 from = m_From.Get(args);
        return Distance(from, m_To.Get(args));
    }
};

/// Puts values in the places of "{0}" to "{9}".
class GetStringFormat final : public TextGetter {
public:
    std::string m_Format;
    std::vector<TextGetterField> m_Values;

    static void Describe(TypeBuilder<GetStringFormat>& type) {
        type.Title("Format")
            .Category("Text/Format")
            .Field("m_Format", &GetStringFormat::m_Format)
            .Field("m_Values", &GetStringFormat::m_Values);
    }
    std::string String() const override { return m_Format; }
    std::string Get(const Args& args) const override {
        std::string text;
        GetInto(args, text);
        return text;
    }
    // Whatever the buffer held is dropped, so a caller may pass the same one again.
    void GetInto(const Args& args, std::string& text) const override {
        text.clear();
        // Each turn either replaces a placeholder and skips its three characters, or copies one
        // character. Inserted values are not scanned again, so a value containing "{0}" stays as
        // it is. With "Ann" as the only value, "Hi {0}{1}" becomes "Hi Ann{1}".
        for (std::string_view rest = m_Format; !rest.empty();) {
            const TextGetterField* value = ValueAtStartOf(rest);
            if (value) {
                text += value->Get(args);
            } else {
                text += rest.front();
            }
            rest.remove_prefix(value ? 3 : 1);
        }
    }

private:
    // Null means that the next character is plain text, which includes a placeholder whose index
    // has no value. The size is tested first to keep the three reads inside the view. "{10}" does
    // not count, as its third character is not a brace.
    const TextGetterField* ValueAtStartOf(std::string_view rest) const {
        if (rest.size() < 3 || rest[0] != '{' || rest[1] < '0' || rest[1] > '9' || rest[2] != '}') return nullptr;
        const std::size_t index = rest[1] - '0';
        return index < m_Values.size() ? &m_Values[index] : nullptr;
    }
};

}  // namespace

void RegisterValueNodes(TypeRegistry& types) {
    types.Add<ConditionAlwaysFalse, ConditionCompareNumber, ConditionEquals>();
    types.Add<GetDecimalRandom, GetDecimalDistance, GetStringFormat, GetStringUniqueID,
              GetSceneObjectLastTriggerEnter>();
    // Add becomes "GetDecimalAdd" under "Math/Add". The loop goes by reference so that &row points
    // into the table; the address of a copy would be dead after its turn.
    for (const Arithmetics& row : kArithmetics) {
        types.AddRow<GetDecimalArithmetic>(Format("GetDecimal{0}", row.Name), &row)
            .Title(row.Name)
            .Category(Format("Math/{0}", row.Name));
    }
}

}  // namespace platform
