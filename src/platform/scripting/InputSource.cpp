/*
 * Turns input actions into the sources that a field starts, updates and disposes. An action source
 * listens to or polls one action, which is either looked up in a shared asset at startup or owned
 * by the source. The codec decides from the form of the JSON which source to build, and wraps a
 * bare binding in an action of its own. OnStartup has to run before a source delivers input, as it
 * picks the action and enables it.
 */
#include "platform/scripting/InputSource.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/InputActionAsset.h"
#include "platform/scene/References.h"
#include "platform/scripting/nodes/Registration.h"

namespace platform {
namespace {

/// The action behind a source: one of a shared asset if that is chosen, otherwise the source's own.
struct ActionChoice {
    InputActionFromAsset m_Input;
    InputAction m_Action;

    template <class Source>
    static void ListFields(TypeBuilder<Source>& type) {
        type.Title("Input Action").Field("m_Input", &Source::m_Input).Field("m_Action", &Source::m_Action);
    }

    // Before Enable has run, or when no asset action was found, this is the source's own action.
    InputAction& Action() { return m_Shared ? *m_Shared : m_Action; }
    void Enable() {
        // The lookup happens once per startup, so a later change to m_Input has no effect until
        // the next Enable.
        m_Shared = m_Input.Get();
        Action().Enable();
    }
    /// A shared action stays enabled for whoever else reads it.
    void Disable() { m_Action.Disable(); }

private:
    Ref<InputAction> m_Shared;
};

// Declared only: a source kind without a specialization below fails to compile.
template <class Source>
class ActionSource;

template <>
class ActionSource<ButtonSource> final : public ButtonSource, public ActionChoice {
public:
    static constexpr ActionType kType = ActionType::Button;
    static void Describe(TypeBuilder<ActionSource>& type) { ListFields(type); }

    void OnStartup() override {
        // Enable comes first because it sets m_Shared; subscribing earlier would attach to the
        // source's own action even when a shared one is chosen.
        Enable();
        m_Listener = std::make_shared<Object>();
        Action().Started.Subscribe(m_Listener.get(), [this](const InputContext&) { ExecuteEventStart(); });
        Action().Performed.Subscribe(m_Listener.get(), [this](const InputContext&) { ExecuteEventPerform(); });
        Action().Canceled.Subscribe(m_Listener.get(), [this](const InputContext&) { ExecuteEventCancel(); });
    }
    void OnDispose() override {
        // The handlers capture `this` and a shared action can outlive the source, so the
        // subscriptions must end here. Ending them before Disable also keeps anything raised while
        // disabling from being passed on.
        m_Listener.reset();
        Disable();
    }

private:
    std::shared_ptr<Object> m_Listener;  // owns the subscriptions, which end with it
};

template <class T>
class ActionSource<ValueSource<T>> final : public ValueSource<T>, public ActionChoice {
public:
    static constexpr ActionType kType = ActionType::Value;
    static void Describe(TypeBuilder<ActionSource>& type) { ListFields(type); }

    void OnStartup() override { Enable(); }
    void OnDispose() override { Disable(); }
    T Read() override { return Action().template ReadValue<T>(); }
};

template <class Source>
std::shared_ptr<Source> ReadSource(const Json& json, Reader& reader) {
    std::shared_ptr<Source> source;
    // A text is a binding only if it starts with '<': "<Keyboard>/space" goes on below, while
    // "InputValueButtonAction" is read as the name of a type. An object with "type" is handled
    // here even if it also has "Asset".
    if (json.Find("type") || (json.IsText() && !json.AsText().starts_with('<'))) {
        reader.Read(source, json);
        return source;
    }
    const auto action = New<ActionSource<Source>>();
    if (json.Find("Asset")) {
        reader.Read(action->m_Input, json);
    } else {
        // The bare binding becomes the single entry of "Bindings", and the action's type follows
        // from the kind of field that is being read, so content need not state it.
        reader.Read(action->m_Action,
                    Json::Object({{"Type", ToJson(ActionSource<Source>::kType)}, {"Bindings", Json::Array({json})}}));
    }
    return action;
}

}  // namespace

template <class Source>
SourceField<Source> SourceField<Source>::FromText(std::string_view json) {
    SourceField field;
    FromJson(field, Json::Parse(json), "input sources", LiveReferences());
    return field;
}

template <class Source>
void SourceField<Source>::OnStartup() const {
    for (const std::shared_ptr<Source>& source : m_Sources) source->OnStartup();
}

template <class Source>
void SourceField<Source>::OnUpdate() const {
    for (const std::shared_ptr<Source>& source : m_Sources) source->OnUpdate();
}

template <class Source>
void SourceField<Source>::OnDispose() const {
    for (const std::shared_ptr<Source>& source : m_Sources) source->OnDispose();
}

template <class Source>
void Codec<SourceField<Source>>::Read(SourceField<Source>& field, const Json& json, Reader& reader) {
    // Content replaces the sources that a default put here; a JSON null leaves the field with
    // none.
    field.m_Sources.clear();
    if (json.IsNull()) return;
    if (!json.IsArray()) return field.m_Sources.push_back(ReadSource<Source>(json, reader));
    for (const Json& item : json.Items()) {
        // The size before the push is the index of the item, since the list was cleared and each
        // item adds one entry.
        const Reader::Step step = reader.Enter(field.m_Sources.size());
        field.m_Sources.push_back(ReadSource<Source>(item, reader));
    }
}

template <class Source>
Json Codec<SourceField<Source>>::Write(const SourceField<Source>& field) {
    return ToJson(field.m_Sources);
}

template <class Source>
void Codec<SourceField<Source>>::Copy(SourceField<Source>& to, const SourceField<Source>& from, Copier& copier) {
    copier.Copy(to.m_Sources, from.m_Sources);
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A new kind of source needs its field and its codec added.
template class SourceField<ButtonSource>;
template class SourceField<FloatSource>;
template class SourceField<Vector2Source>;
template struct Codec<ButtonSourceField>;
template struct Codec<FloatSourceField>;
template struct Codec<Vector2SourceField>;

void RegisterInputSources(TypeRegistry& types) {
    types.Add<FloatSource>("FloatSource");
    types.Add<Vector2Source>("Vector2Source");
    // Content refers to these names in "type", so renaming one breaks the content that uses it.
    types.Add<ActionSource<ButtonSource>>("InputValueButtonAction");
    types.Add<ActionSource<FloatSource>>("InputValueFloatAction");
    types.Add<ActionSource<Vector2Source>>("InputValueVector2Action");
}

}  // namespace platform
