/*
 * Gives the value types that designers choose from their titles, categories and stored fields, and
 * works out their results when a script asks. Choices that contain other values pass the script's
 * arguments on to them. The last trigger visitor is the exception: it is state shared by the whole
 * program through a service.
 */
#include "platform/scripting/values/Choices.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
namespace {

struct LastTriggerEnter {
    Ref<SceneObject> Visitor;
};

}  // namespace

void Codec<TypeReferenceComponent>::Read(TypeReferenceComponent& choice, const Json& json, Reader& reader) {
    choice.Type = TypeRegistry::Get().Find(json.AsText(), TypeOf<SceneComponent>());
    // Null leaves the choice empty, which is also how Write stores an empty one; any other text
    // that the registry does not find goes to the reader.
    if (!choice.Type && !json.IsNull()) choice.Type = &reader.ResolveType(json, TypeOf<SceneComponent>());
}

Json Codec<TypeReferenceComponent>::Write(const TypeReferenceComponent& choice) {
    return choice.Type ? TypeRegistry::Get().StoredName(*choice.Type) : Json();
}

void ChangePosition::Describe(TypeBuilder<ChangePosition>& type) {
    type.Field("m_Operation", &ChangePosition::m_Operation).Field("m_Value", &ChangePosition::m_Value);
}

// From (1, 2, 3) with the value (0, 1, 0), Add gives (1, 3, 3), and Set gives (0, 1, 0) whatever
// the start.
Vector3 ChangePosition::Apply(Vector3 start, const Args& args) const {
    const Vector3 value = m_Value.Get(args);
    if (m_Operation == Operation::Set) return value;
    return m_Operation == Operation::Add ? start + value : start - value;
}

std::string ChangePosition::ToString() const {
    return Format("{0} {1}", m_Operation == Operation::Set ? '=' : m_Operation == Operation::Add ? '+' : '-', m_Value);
}

void GetSceneObjectLastTriggerEnter::Describe(TypeBuilder<GetSceneObjectLastTriggerEnter>& type) {
    type.Title("Last Trigger Enter").Category("Physics/Last Trigger Enter");
}

// Returns the shared slot itself, so assigning to the result changes what every later caller gets.
Ref<SceneObject>& GetSceneObjectLastTriggerEnter::Instance() {
    return Service<LastTriggerEnter>().Visitor;
}

void GetStringUniqueID::Describe(TypeBuilder<GetStringUniqueID>& type) {
    type.Title("Unique ID").Category("Random/Unique ID");
}

void GetDecimalRandom::Describe(TypeBuilder<GetDecimalRandom>& type) {
    type.Title("Random Range")
        .Category("Random/Random Range")
        .Field("m_Min", &GetDecimalRandom::m_Min)
        .Field("m_Max", &GetDecimalRandom::m_Max);
}

double GetDecimalRandom::Get(const Args& args) const {
    // Read in a statement of its own because C++ leaves the order of arguments open, and either
    // bound may itself draw a random number.
    const double min = m_Min.Get(args);
    return Random::Range(min, m_Max.Get(args));
}

}  // namespace platform
