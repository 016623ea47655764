/*
 * Compares what is believed with what a goal or a task asks for. `Thoughts::Meditate` turns
 * thoughts into a `State`, a set of bits, and lists of beliefs are then applied to it or checked
 * against it.
 */
#include "behavior/plan/Beliefs.h"

#include <algorithm>

namespace behavior {

void Belief::Describe(TypeBuilder<Belief>& type) {
    type.Title("Belief")
        .Category("Belief")
        .Description("The boolean Belief value")
        .Field("m_Name", &Belief::m_Name)
        .Field("m_Value", &Belief::m_Value);
}

std::string Belief::Title() const {
    return Format("{0} = {1}", m_Name, m_Value);
}

bool Beliefs::Resolves(const Belief& belief) const {
    // Unlike in `State`, a missing name does not count as false: an entry has to say so.
    return std::ranges::any_of(
        m_List, [&](const auto& entry) { return entry->Name() == belief.Name() && entry->Value() == belief.Value(); });
}

bool Beliefs::Resolves(const Goal& goal) const {
    return Resolves(Belief(goal.Name, true));
}

void State::Set(NameKey name, bool value) {
    // Past this check the bit is known to differ, so flipping it is enough. Names beyond the last
    // word read as false, so only a true value makes the vector grow.
    if (Get(name) == value) return;
    const std::size_t word = name.Index() / kWordBits;
    if (word >= m_Beliefs.size()) m_Beliefs.resize(word + 1);
    // Index 70 is bit 6 of word 1.
    m_Beliefs[word] ^= std::uint64_t{1} << (name.Index() % kWordBits);
}

void State::Apply(const Beliefs* beliefs) {
    if (!beliefs) return;
    for (const auto& belief : *beliefs) Set(belief->Name(), belief->Value());
}

void State::Reset(const Beliefs* beliefs) {
    Clear();
    Apply(beliefs);
}

bool State::CanResolveWith(const Beliefs* beliefs) const {
    // No list asks for nothing. A list that gives one name both values can never hold.
    return !beliefs ||
           std::ranges::all_of(*beliefs, [&](const auto& belief) { return Get(belief->Name()) == belief->Value(); });
}

bool State::CanResolveWith(const State& other) const {
    for (std::size_t word = 0; word < other.m_Beliefs.size(); ++word) {
        // Bits that are true there but false here: 0b101 there and 0b100 here leave 0b001, so the
        // answer is no.
        if (other.Word(word) & ~Word(word)) return false;
    }
    return true;
}

void Thought::Describe(TypeBuilder<Thought>& type) {
    type.Title("Thought")
        .Category("Thought")
        .Description("The boolean Thought initial value for Beliefs")
        .Field("m_Name", &Thought::m_Name)
        .Field("m_Value", &Thought::m_Value);
}

std::string Thought::Title() const {
    return Format("{0} = {1}", m_Name, m_Value);
}

State Thoughts::Meditate(const Processor& processor) const {
    State state;
    for (const auto& thought : m_List) {
        if (!thought->Name().empty()) state.Set(thought->Name(), thought->GetValue(processor.GetArgs()));
    }
    return state;
}

}  // namespace behavior
