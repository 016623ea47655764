/*
 * Finds actions by name in the maps of an asset, and enables, disables or filters them together.
 * The asset holds its maps by value and each map its actions, so a reference handed out here lasts
 * only while those vectors stay as they are. Disabling and filtering can run listeners that
 * destroy the actions, so both walk a list of references made beforehand and test each one before
 * use.
 */
#include "platform/input/InputActionAsset.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

// The name may come from a field, as in InputActionMap, or from a method, as in InputAction; the
// search and std::invoke take both. Of several items with the same name, the first wins.
template <class Item, class NameOf>
Item& Named(std::vector<Item>& items, std::string_view name, NameOf nameOf, std::string_view kind) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found != items.end()) return *found;
    std::vector<std::string> known;
    for (const Item& item : items) known.push_back(std::invoke(nameOf, item));
    throw std::out_of_range(Format("there is no {0} \"{1}\"{2}", kind, name, DidYouMean(name, known)));
}

/// Through references, because the listeners of a canceled action may destroy them all.
void DisableAll(const std::vector<Ref<InputAction>>& actions) {
    for (const Ref<InputAction>& action : actions) {
        if (action) action->Disable();
    }
}

}  // namespace

void ControlScheme::Describe(TypeBuilder<ControlScheme>& type) {
    type.Field("Name", &ControlScheme::Name)
        .Field("BindingGroup", &ControlScheme::BindingGroup)
        .Field("RequiredDevices", &ControlScheme::RequiredDevices);
}

void InputActionMap::Describe(TypeBuilder<InputActionMap>& type) {
    type.Field("Name", &InputActionMap::Name).Field("Actions", &InputActionMap::Actions);
}

InputAction& InputActionMap::Action(std::string_view name) {
    return Named(Actions, name, &InputAction::Name, "action");
}

void InputActionMap::Enable() {
    for (InputAction& action : Actions) action.Enable();
}

void InputActionMap::Disable() {
    // The temporary list outlives the call, so the map is not read again once the first listener
    // has run.
    DisableAll(std::vector<Ref<InputAction>>(Actions.begin(), Actions.end()));
}

bool InputActionMap::IsEnabled() const {
    // A map without actions therefore never counts as enabled, even after Enable.
    return std::ranges::any_of(Actions, &InputAction::IsEnabled);
}

void InputActionAsset::Describe(TypeBuilder<InputActionAsset>& type) {
    type.Field("ControlSchemes", &InputActionAsset::ControlSchemes).Field("Maps", &InputActionAsset::Maps);
}

std::shared_ptr<InputActionAsset> InputActionAsset::FromText(std::string_view json, std::string origin) {
    const auto asset = New<InputActionAsset>();
    // Parser and reader both get the origin, so that broken JSON and wrong members can be reported
    // under the same name.
    Reader(origin).ReadObject(*asset, Json::Parse(json, origin));
    return asset;
}

InputActionMap& InputActionAsset::Map(std::string_view name) {
    return Named(Maps, name, &InputActionMap::Name, "action map");
}

InputAction& InputActionAsset::Action(std::string_view path) {
    const size_t slash = path.find('/');
    // Splits at the first slash: "Input/Jump" is the action "Jump" of the map "Input", and any
    // further slash belongs to the action's name.
    if (slash != std::string_view::npos) return Map(path.substr(0, slash)).Action(path.substr(slash + 1));
    // With no maps at all, the path itself is looked up as a map. That is bound to fail, and so
    // gives the usual std::out_of_range instead of reading the front of an empty vector.
    return Map(Maps.empty() ? path : std::string_view(Maps.front().Name)).Action(path);
}

int InputActionAsset::ControlSchemeIndex(std::string_view name) const {
    const auto found = std::ranges::find(ControlSchemes, name, &ControlScheme::Name);
    return found == ControlSchemes.end() ? -1 : int(found - ControlSchemes.begin());
}

std::vector<Ref<InputAction>> InputActionAsset::Actions() {
    std::vector<Ref<InputAction>> actions;
    for (InputActionMap& map : Maps) actions.insert(actions.end(), map.Actions.begin(), map.Actions.end());
    return actions;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(Maps, [&](const InputActionMap& map) {
        // Compares instance ids, so an action of another asset that merely has the same name is
        // not contained.
        return std::ranges::count(map.Actions, action.InstanceId(), &Object::InstanceId) > 0;
    });
}

void InputActionAsset::Enable() {
    for (InputActionMap& map : Maps) map.Enable();
}

void InputActionAsset::Disable() {
    DisableAll(Actions());
}

void InputActionAsset::SetFilter(BindingFilter filter) {
    // Stored before the loop, since rebinding an enabled action can cancel it and a listener may
    // then destroy this asset. For the same reason the loop passes the local filter and not the
    // member.
    m_Filter = filter;
    for (const Ref<InputAction>& action : Actions()) {
        if (action) action->SetFilter(filter);
    }
}

void InputActionFromAsset::Describe(TypeBuilder<InputActionFromAsset>& type) {
    type.Field("Asset", &InputActionFromAsset::m_Asset).Field("Action", &InputActionFromAsset::m_Action);
}

Ref<InputAction> InputActionFromAsset::Get() const {
    // Looks the action up on each call and keeps no pointer. A name that the asset lacks throws
    // std::out_of_range; OnAfterDeserialize calls this just for that, so a wrong name shows on
    // loading.
    return m_Asset && !m_Action.empty() ? &m_Asset->Action(m_Action) : nullptr;
}

}  // namespace platform
