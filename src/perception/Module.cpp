/*
 * Adds the perception types to the registry through a single entry point: the perceiver with its
 * sensors, the world types, the managers and the meters, followed by the script nodes.
 */
#include "perception/Module.h"

#include "perception/nodes/PerceptionNode.h"
#include "perception/senses/SensorFeel.h"
#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSee.h"
#include "perception/senses/SensorSmell.h"
#include "perception/ui/IndicatorAwarenessUI.h"
#include "perception/ui/Meters.h"
#include "perception/world/Din.h"
#include "perception/world/Luminance.h"
#include "perception/world/Obstruction.h"
#include "perception/world/SmellManager.h"

namespace perception {

void RegisterTypes(TypeRegistry& types) {
    types.Add<Perception, SensorSee, SensorFeel, SensorHear, SensorSmell>();
    types.Add<Obstruction, Camouflage, Luminance, Din, Evidence, MemoryEvidences, TokenEvidences>();
    types.Add<LuminanceManager, HearManager, SmellManager>();
    types.Add<IndicatorAwarenessUI, IndicatorAwarenessItemUI, LuminanceUI, NoiseUI, SmellUI>();
    // Getters, conditions, events and instructions have a registering function for each kind, so
    // they are not named here.
    RegisterGetters(types);
    RegisterConditions(types);
    RegisterEvents(types);
    RegisterInstructions(types);
}

}  // namespace perception
