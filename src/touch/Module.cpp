/*
 * Registers the touch module's types with the platform's TypeRegistry, many of them with an icon
 * attached. RegisterTypes() runs the three local helpers for controls, areas and device types,
 * then the registration functions that other parts of the module supply. No state is kept here;
 * the registry that is passed in holds the result.
 */
#include "touch/Module.h"

#include "touch/TouchManager.h"
#include "touch/areas/AreaShapes.h"
#include "touch/device/TouchDevice.h"
#include "touch/nodes/TouchNodes.h"
#include "touch/settings/GeneralRepository.h"
#include "touch/settings/Icons.h"
#include "touch/types/AllTypes.h"

namespace touch {
namespace {

// The name falls back to the one that TypeOf gives; a caller passes its own to register under a
// fixed string.
template <class Type, class Icon>
void AddWithIcon(TypeRegistry& types, const std::string& name = TypeOf<Type>().Name) {
    types.Add<Type>(name).Annotate(ImageAttribute::Of<Icon>());
}

void RegisterControls(TypeRegistry& types) {
    types.Add<TouchManager, ControlTypeDefaultNone>();
    AddWithIcon<TouchControl, IconTouch>(types);
    AddWithIcon<ControlTypePushButton, IconPushButton>(types);
    AddWithIcon<ControlTypeAnalogStick, IconStick>(types);
    AddWithIcon<ControlTypeSteeringWheel, IconSteerWheel>(types);
    AddWithIcon<ControlTypeGesturePad, IconGesture>(types);
    AddWithIcon<ControlTypeSwipePad, IconSwipe>(types);
}

// TTouchableAreaTransform is abstract, so only the two shapes derived from it are listed.
void RegisterAreas(TypeRegistry& types) {
    AddWithIcon<TouchableAreaPrimitiveBox, IconArea>(types);
    AddWithIcon<TouchableAreaPrimitiveCircle, IconArea>(types);
    AddWithIcon<TouchableAreaPrimitivePolygon, IconPolygon>(types);
    AddWithIcon<TouchableAreaScreenFull, IconScreenFull>(types);
    AddWithIcon<TouchableAreaScreenHalf, IconScreenHalf>(types);
    AddWithIcon<TouchableAreaScreenQuarter, IconScreenQuarter>(types);
    AddWithIcon<TouchableAreaTransformEllipse, IconUICanvas>(types);
    AddWithIcon<TouchableAreaTransformRect, IconUICanvas>(types);
}

void RegisterDevice(TypeRegistry& types) {
    AddWithIcon<InputControlStick, IconStick>(types, "InputControlStick");
    AddWithIcon<InputControlDelta, IconDelta>(types, "InputControlDelta");
    AddWithIcon<InputControlVector2, IconPosition>(types, "InputControlVector2");
    AddWithIcon<InputControlAxis, IconAxis>(types, "InputControlAxis");
    AddWithIcon<InputControlDpad, IconPushButton>(types, "InputControlDpad");
    AddWithIcon<InputControlButton, IconPushButton>(types, "InputControlButton");
    types.Add<GeneralRepository>();
    // This hands over the function without calling it; the startup step decides when it runs.
    types.AtStartup(StartupStep::BeforeFirstScene, TouchDevice::Initialize);
}

}  // namespace

void RegisterTypes(TypeRegistry& types) {
    RegisterControls(types);
    RegisterAreas(types);
    RegisterDevice(types);
    RegisterControlPaths(types);
    RegisterTouchEvents(types);
    RegisterTouchConditions(types);
    RegisterTouchInstructions(types);
    RegisterTouchProperties(types);
    RegisterTouchInputValues(types);
}

}  // namespace touch
