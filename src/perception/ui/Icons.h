#pragma once

#include "perception/Module.h"
#include "platform/scripting/support/EditorIcon.h"

namespace perception {

using IconAwareness = NamedIcon<"Awareness">;
using IconCamouflage = NamedIcon<"Camouflage">;
using IconDissipation = NamedIcon<"Dissipation">;
using IconEar = NamedIcon<"Ear">;
using IconEvidence = NamedIcon<"Evidence">;
using IconEvidenceTamper = NamedIcon<"EvidenceTamper">;
using IconEye = NamedIcon<"Eye">;
using IconFeel = NamedIcon<"Feel">;
using IconLuminance = NamedIcon<"Luminance">;
using IconNoise = NamedIcon<"Noise">;
using IconNose = NamedIcon<"Nose">;
using IconOcclusion = NamedIcon<"Occlusion">;
using IconPerception = NamedIcon<"Perception">;
using IconScent = NamedIcon<"Scent">;
using IconSensor = NamedIcon<"Sensor">;
using IconStorm = NamedIcon<"Storm">;
using IconTrack = NamedIcon<"Track">;

}  // namespace perception
