/*
 * Builds the input assets for driving and for walking from JSON text in the code. Each set
 * supplies only its list of actions; the constructor wraps it in the shared head and tail, which
 * add the control schemes and the map "Input", and parses the result. The base is constructed
 * first, so the asset exists by the time the member Input of a derived set looks up its actions by
 * name. An action name therefore has to agree between the text here and the lookups in the header.
 */
#include "vehicles/player/InputActionSets.h"

namespace vehicles {
namespace {

// Ends right after the key "Actions", where a list must follow. The root object, the array of maps
// and the map itself are still open here. The binding groups of the two schemes are the names that
// the "Groups" entries of the bindings refer to.
constexpr std::string_view kAssetHead = R"json({
    "ControlSchemes": [
        {"Name": "Gamepad", "BindingGroup": "Gamepad", "RequiredDevices": ["<Gamepad>"]},
        {"Name": "Keyboard", "BindingGroup": "Keyboard", "RequiredDevices": ["<Keyboard>", "<Mouse>"]}],
    "Maps": [{"Name": "Input", "Actions": )json";
// Closes, in this order, the map, the array of maps and the root object that the head left open.
constexpr std::string_view kAssetTail = "}]}";

// The complete value of "Actions", with its own brackets. Several bindings under one action are
// alternatives, such as W, the up arrow and the right trigger for Acceleration. A "1D Axis" joins
// two keys into one signed value, with A on the negative side of Steer and D on the positive.
// ViewDelta scales its devices differently: a mouse movement of 10 becomes 2, while a stick pushed
// halfway, 0.5, becomes 1. Removing or renaming an entry makes the matching Find throw when a
// P1Input is constructed.
constexpr std::string_view kVehicleActions = R"json([
    {"Name": "Acceleration", "Type": "Value", "Bindings": [
        {"Path": "<Keyboard>/w", "Groups": "Keyboard"},
        {"Path": "<Keyboard>/upArrow", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/rightTrigger", "Groups": "Gamepad"}]},
    {"Name": "BrakeReverse", "Type": "Value", "Bindings": [
        {"Path": "<Keyboard>/s", "Groups": "Keyboard"},
        {"Path": "<Keyboard>/downArrow", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/leftTrigger", "Groups": "Gamepad"}]},
    {"Name": "Steer", "Type": "Value", "Bindings": [
        {"Name": "1D Axis", "Negative": "<Keyboard>/a", "Positive": "<Keyboard>/d", "Groups": "Keyboard"},
        {"Name": "1D Axis", "Negative": "<Keyboard>/leftArrow", "Positive": "<Keyboard>/rightArrow", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/leftStick/x", "Groups": "Gamepad;Keyboard"}]},
    {"Name": "Pitch", "Type": "Button", "Bindings": [
        {"Name": "1D Axis", "Negative": "<Keyboard>/numpad2", "Positive": "<Keyboard>/numpad8", "Groups": "Keyboard"}]},
    {"Name": "HandBrake", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/space", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/buttonEast", "Groups": "Gamepad"}]},
    {"Name": "NextGear", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/leftShift", "Groups": "Keyboard"},
        {"Path": "<Keyboard>/rightShift", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/rightShoulder", "Groups": "Gamepad"}]},
    {"Name": "PrevGear", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/leftCtrl", "Groups": "Keyboard"},
        {"Path": "<Keyboard>/rightCtrl", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/leftShoulder", "Groups": "Gamepad"}]},
    {"Name": "Lights", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/l", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/leftStickPress", "Groups": "Gamepad"}]},
    {"Name": "LeftTurnSignal", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/q", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/dpad/left", "Groups": "Gamepad"}]},
    {"Name": "RightTurnSignal", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/e", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/dpad/right", "Groups": "Gamepad"}]},
    {"Name": "Alarm", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/x", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/dpad/up", "Groups": "Gamepad"}]},
    {"Name": "ResetCar", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/r", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/buttonWest", "Groups": "Gamepad"}]},
    {"Name": "RestoreCar", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/f2", "Groups": "Keyboard"}]},
    {"Name": "ChangeView", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/c", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/rightStickPress", "Groups": "Gamepad"}]},
    {"Name": "ViewDelta", "Type": "Value", "Bindings": [
        {"Path": "<Mouse>/delta", "Processor": "ScaleVector2(x=0.2,y=0.2)", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/rightStick", "Processor": "ScaleVector2(x=2,y=2)", "Groups": "Gamepad"}]},
    {"Name": "ConnectTrailer", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/t", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/dpad/down", "Groups": "Gamepad"}]},
    {"Name": "Boost", "Type": "Button", "Bindings": [
        "<Keyboard>/alt",
        "<Gamepad>/buttonSouth"]},
    {"Name": "EnterExit", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/f", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/buttonNorth", "Groups": "Gamepad"}]}
])json";

// Move combines four keys into one two-dimensional value, once for WASD and once for the arrows,
// beside the left stick. Several keys, such as W and F, also appear in the vehicle list. The two
// lists go into separate assets, so enabling or disabling one set leaves the other as it was.
constexpr std::string_view kCharacterActions = R"json([
    {"Name": "View", "Type": "Value", "Bindings": [
        {"Path": "<Mouse>/delta", "Processor": "ScaleVector2(x=0.2,y=0.2)", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/rightStick", "Processor": "ScaleVector2(x=2,y=2)", "Groups": "Gamepad"}]},
    {"Name": "Move", "Type": "Value", "Bindings": [
        {"Name": "WASD", "Up": "<Keyboard>/w", "Down": "<Keyboard>/s",
         "Left": "<Keyboard>/a", "Right": "<Keyboard>/d", "Groups": "Keyboard"},
        {"Name": "Arrows", "Up": "<Keyboard>/upArrow", "Down": "<Keyboard>/downArrow",
         "Left": "<Keyboard>/leftArrow", "Right": "<Keyboard>/rightArrow", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/leftStick", "Processor": "ScaleVector2", "Groups": "Gamepad"}]},
    {"Name": "EnterExit", "Type": "Button", "Bindings": [
        {"Path": "<Keyboard>/f", "Groups": "Keyboard"},
        {"Path": "<Gamepad>/buttonNorth", "Groups": "Gamepad"}]}
])json";

}  // namespace

// The head is copied into a string first, because string views cannot be appended to each other.
// The list lands between head and tail unchanged, so it must be valid JSON by itself.
InputActionSet::InputActionSet(std::string_view actions, std::string origin)
    : m_Asset(
          InputActionAsset::FromText(std::string(kAssetHead).append(actions).append(kAssetTail), std::move(origin))) {}

// The checked at() throws for an index outside the list. The result refers into the asset, so it
// must not be used after Dispose.
const ControlScheme& InputActionSet::Scheme(std::string_view name) const {
    return controlSchemes().at(Asset().ControlSchemeIndex(name));
}

P1Input::P1Input() : InputActionSet(kVehicleActions, "P1Input") {}

CharacterInputActions::CharacterInputActions() : InputActionSet(kCharacterActions, "CharacterInputActions") {}

}  // namespace vehicles
