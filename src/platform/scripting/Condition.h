#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/PolymorphicList.h"

namespace platform {

/// A yes-or-no question of a script.
class Condition : public PolymorphicItem {
public:
    using Family = Condition;

    /// Turns the answer round.
    bool m_Not = false;

    static void Describe(TypeBuilder<Condition>& type);

    /// "If" or "If not", then the summary.
    std::string Title() const override;
    /// The question in a few words; by default the title of the type.
    virtual std::string Summary() const { return PolymorphicItem::Title(); }
    virtual bool Run(const Args& args) const = 0;

    bool Check(const Args& args) const { return Run(args) != m_Not; }
};

enum class CheckMode { And, Or };

class ConditionList : public PolymorphicList<Condition> {
public:
    using PolymorphicList::PolymorphicList;

    /// Stops at the first condition that decides. A list with no enabled condition passes, in either mode.
    bool Check(const Args& args, CheckMode mode = CheckMode::And) const;
};

using RunConditionsList = ConditionList;

class ConditionAlwaysFalse final : public Condition {
public:
    static void Describe(TypeBuilder<ConditionAlwaysFalse>& type);
    bool Run(const Args&) const override { return false; }
};

}  // namespace platform
