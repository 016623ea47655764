#pragma once

#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "touch/Module.h"

namespace touch {

/// Names the control into which a simulated input writes values of type `T`.
template <class T>
class TControlPath : public Object {
public:
    /// Empty for no target. Throws for a button or key that has no name.
    virtual std::string ControlPath() const = 0;
    virtual T PreprocessInput(T input) const { return input; }
};

class ControlPathButton : public TControlPath<float> {
public:
    using Family = ControlPathButton;
};

class ControlPathAxis : public TControlPath<float> {
public:
    using Family = ControlPathAxis;
};

class ControlPathVector2 : public TControlPath<Vector2> {
public:
    using Family = ControlPathVector2;
};

template <class Kind>
class ControlPathConstantNone final : public Kind {
public:
    std::string ControlPath() const override { return {}; }
};

using ControlPathButtonConstantNone = ControlPathConstantNone<ControlPathButton>;
using ControlPathAxisConstantNone = ControlPathConstantNone<ControlPathAxis>;
using ControlPathVector2ConstantNone = ControlPathConstantNone<ControlPathVector2>;

void RegisterControlPaths(TypeRegistry& types);

}  // namespace touch
