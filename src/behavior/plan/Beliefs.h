#pragma once

#include "behavior/Processor.h"

namespace behavior {

/// The name of a belief that should become true, and how much that matters.
struct Goal {
    explicit Goal(NameKey name, float weight = 1) : Name(name), Weight(weight >= 1 ? weight : 1) {}

    NameKey Name;
    float Weight;
};

/// A named fact.
class Belief final : public PolymorphicItem {
public:
    static void Describe(TypeBuilder<Belief>& type);

    Belief() = default;
    Belief(NameKey name, bool value) : m_Name(name), m_Value(value) {}

    NameKey Name() const { return m_Name; }
    bool Value() const { return m_Value; }
    std::string Title() const override;

private:
    NameKey m_Name;
    bool m_Value = false;
};

struct Beliefs : PolymorphicList<Belief> {
    using PolymorphicList::PolymorphicList;

    /// Whether an entry says the same.
    bool Resolves(const Belief& belief) const;
    bool Resolves(const Goal& goal) const;
};

/// The beliefs that are true; all others are false. One bit for each name, since the planner copies it at every step.
class State {
public:
    bool Get(NameKey name) const { return Word(name.Index() / kWordBits) >> (name.Index() % kWordBits) & 1; }
    void Set(NameKey name, bool value);
    /// In order, so of two entries with one name the later wins.
    void Apply(const Beliefs* beliefs);
    void Clear() { m_Beliefs.clear(); }
    void Reset(const Beliefs* beliefs);

    /// Whether every entry holds here.
    bool CanResolveWith(const Beliefs* beliefs) const;
    /// Whether all that is true there is true here.
    bool CanResolveWith(const State& other) const;

private:
    static constexpr std::size_t kWordBits = 64;

    std::uint64_t Word(std::size_t index) const { return index < m_Beliefs.size() ? m_Beliefs[index] : 0; }

    std::vector<std::uint64_t> m_Beliefs;
};

/// A belief that is read from the world whenever a plan is made.
class Thought final : public PolymorphicItem {
public:
    static void Describe(TypeBuilder<Thought>& type);

    NameKey Name() const { return m_Name; }
    bool GetValue(const Args& args) const { return m_Value.Get(args); }
    std::string Title() const override;

private:
    NameKey m_Name = "my-belief";
    BoolGetterField m_Value = true;
};

struct Thoughts : PolymorphicList<Thought> {
    /// What holds right now, for that processor.
    State Meditate(const Processor& processor) const;
};

}  // namespace behavior
