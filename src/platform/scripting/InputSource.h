#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Vector.h"
#include "platform/scripting/PolymorphicList.h"

namespace platform {

/// Where a character, a camera or an event gets one of its inputs from. Its field calls the three steps.
class InputSource : public Object {
public:
    virtual void OnStartup() {}
    virtual void OnUpdate() {}
    virtual void OnDispose() {}
};

class ButtonSource : public InputSource {
public:
    using Family = ButtonSource;

    Signal<> EventStart;
    Signal<> EventPerform;
    Signal<> EventCancel;

protected:
    void ExecuteEventStart() const { EventStart.Raise(); }
    void ExecuteEventPerform() const { EventPerform.Raise(); }
    void ExecuteEventCancel() const { EventCancel.Raise(); }
};

template <class T>
class ValueSource : public InputSource {
public:
    using Family = ValueSource;

    virtual T Read() = 0;
};

using FloatSource = ValueSource<float>;
using Vector2Source = ValueSource<Vector2>;

/// Any number of sources for one input, so that keys, a gamepad and a touch control can all work it. Content writes one
/// source or a list of them, each in one of these forms:
///
///     "<Keyboard>/space", {"Up": ..., "Down": ...}     a binding, as in "input/InputBinding.h"
///     {"Asset": "input/player", "Action": "Jump"}      an action of a shared asset
///     {"type": "InputValueVector2Touch", ...}          any source of that kind
template <class Source>
class SourceField {
public:
    SourceField() = default;
    template <std::derived_from<Source> Kind>
    SourceField(std::shared_ptr<Kind> source) : m_Sources{std::move(source)} {}
    /// For defaults in code: the same text as in content.
    static SourceField FromText(std::string_view json);

    void OnStartup() const;
    void OnUpdate() const;
    void OnDispose() const;

    /// The value of the source that is pushed furthest; zero without any.
    auto Read() const requires(!std::is_same_v<Source, ButtonSource>) {
        decltype(m_Sources.front()->Read()) strongest{};
        for (const std::shared_ptr<Source>& source : m_Sources) {
            const auto value = source->Read();
            if (Strength(value) > Strength(strongest)) strongest = value;
        }
        return strongest;
    }

    /// Listens to one of the three events of every source for as long as `owner` lives:
    /// `m_Jump.Subscribe(&ButtonSource::EventPerform, this, [this] { Jump(); })`.
    void Subscribe(Signal<> ButtonSource::*event, const Object* owner,
                   const std::function<void()>& handler) const requires std::is_same_v<Source, ButtonSource> {
        for (const std::shared_ptr<Source>& source : m_Sources) (*source.*event).Subscribe(owner, handler);
    }

    const std::vector<std::shared_ptr<Source>>& Sources() const { return m_Sources; }

private:
    friend struct Codec<SourceField>;

    static float Strength(float value) { return value * value; }
    static float Strength(Vector2 value) { return value.LengthSquared(); }

    std::vector<std::shared_ptr<Source>> m_Sources;
};

using ButtonSourceField = SourceField<ButtonSource>;
using FloatSourceField = SourceField<FloatSource>;
using Vector2SourceField = SourceField<Vector2Source>;

template <class Source>
struct Codec<SourceField<Source>> {
    static void Read(SourceField<Source>& field, const Json& json, Reader& reader);
    static Json Write(const SourceField<Source>& field);
    static void Copy(SourceField<Source>& to, const SourceField<Source>& from, Copier& copier);
};

}  // namespace platform
