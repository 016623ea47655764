#pragma once

#include "platform/scripting/Getter.h"

namespace platform {

class GlobalListVariables;
class ListVariables;

/// Names a list variable. Content writes {"of": OBJECT} for an object's own list, by default that of Self, or
/// {"in": ASSET} for a global one.
struct CollectorListVariable {
    SceneObjectGetterField m_Owner = Role::Self;
    Ref<GlobalListVariables> m_Asset;

    static void Describe(TypeBuilder<CollectorListVariable>& type);

    /// A copy of the elements; empty when there is no such list.
    std::vector<Value> Get(const Args& args) const;
    /// Replaces the elements; does nothing when there is no such list.
    void Fill(const std::vector<Value>& values, const Args& args) const;
    /// Null when there is no such list.
    ListVariables* Find(const Args& args) const;
    std::string ToString() const;
};

/// A rule for picking one element of a list.
class TListGetPick : public Object {
public:
    using Family = TListGetPick;

    /// None when the list has no such element.
    Value Pick(const ListVariables& list, const Args& args) const;
    virtual std::string ToString() const = 0;

private:
    virtual int IndexAmong(int count, const Args& args) const = 0;
};

class GetPickFirst final : public TListGetPick {
public:
    std::string ToString() const override { return "First"; }

private:
    int IndexAmong(int, const Args&) const override { return 0; }
};

}  // namespace platform
