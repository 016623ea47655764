/*
 * Creates, copies and upgrades the exposed parameters of a graph. Instances are made through the
 * type registry, so a parameter can be rebuilt as a kind known only at run time. Clone and Migrate
 * both start from Namesake, which carries over the identity, and differ in what they add: Clone
 * the settings and value, Migrate fresh settings alone.
 */
#include "statemachine/model/data/ExposedParameter.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scripting/support/IdString.h"

namespace statemachine {
namespace {

std::shared_ptr<ExposedParameter> Create(const TypeInfo& kind) {
    return std::static_pointer_cast<ExposedParameter>(kind.Create());
}

/// The kind of parameter that holds each type of value.
struct ExposedParameterTypeCache : std::map<const DataType*, const TypeInfo*> {
    // Builds one sample of each concrete kind just to ask for its value type. emplace keeps the
    // first entry, so if two kinds hold the same type, the one the registry lists first wins.
    ExposedParameterTypeCache() {
        const TypeInfo& base = TypeOf<ExposedParameter>();
        for (const TypeInfo* kind : TypeRegistry::Get().DerivedFrom(base)) {
            if (kind != &base && !kind->IsAbstract()) emplace(&Create(*kind)->GetValueType(), kind);
        }
    }
};

}  // namespace

void ExposedParameter::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("isHidden", &Settings::isHidden).Field("expanded", &Settings::expanded).Field("guid", &Settings::guid);
}

void ExposedParameter::Describe(TypeBuilder<ExposedParameter>& builder) {
    builder.Field("guid", &ExposedParameter::guid)
        .Field("name", &ExposedParameter::name)
        .Field("type", &ExposedParameter::type)
        .Field("serializedValue", &ExposedParameter::serializedValue)
        .Field("input", &ExposedParameter::input)
        .Field("settings", &ExposedParameter::settings);
}

void ExposedParameter::Initialize(std::string displayName, const AnyValue& value) {
    // The GUID has to exist before ResetSettings, which copies it into the settings.
    guid = UniqueID::Generate();
    ResetSettings();
    name = std::move(displayName);
    SetValue(value);
}

void ExposedParameter::OnAfterDeserialize() {
    if (!serializedValue.value.HasValue()) return;
    SetValue(serializedValue.value);
    Log::Info("Migrated: {0} | {1}", serializedValue.value, serializedValue.serializedName);
    // Emptied so that a second call returns at the top instead of overwriting a value set since.
    serializedValue.value = {};
}

std::shared_ptr<ExposedParameter> ExposedParameter::Migrate() const {
    const ExposedParameterTypeCache& kinds = Service<ExposedParameterTypeCache>();
    const auto kind = kinds.find(DataType::Find(type));
    if (kind == kinds.end()) return nullptr;
    auto migrated = Namesake(*kind->second);
    // isHidden and expanded are not carried over; they start again from what the new kind's
    // CreateSettings gives.
    migrated->ResetSettings();
    return migrated;
}

std::shared_ptr<ExposedParameter> ExposedParameter::Clone() const {
    auto clone = Namesake(GetType());
    clone->settings = settings;
    clone->SetValue(GetValue());
    return clone;
}

// Leaves settings and value for the caller to fill in.
std::shared_ptr<ExposedParameter> ExposedParameter::Namesake(const TypeInfo& kind) const {
    auto namesake = Create(kind);
    namesake->guid = guid;
    namesake->name = name;
    namesake->input = input;
    return namesake;
}

void ExposedParameter::ResetSettings() {
    settings = CreateSettings();
    settings->guid = guid;
}

}  // namespace statemachine
