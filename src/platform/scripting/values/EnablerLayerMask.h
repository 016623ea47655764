#pragma once

#include "platform/physics/Physics.h"

namespace platform {

/// A ray query that designers switch on, with its layers: {"m_IsEnabled": true, "m_Value": [0, 8]}.
struct EnablerLayerMask {
    bool m_IsEnabled = false;
    LayerMask m_Value = kDefaultRayLayers;

    static void Describe(TypeBuilder<EnablerLayerMask>& type) {
        type.Field("m_IsEnabled", &EnablerLayerMask::m_IsEnabled).Field("m_Value", &EnablerLayerMask::m_Value);
    }
};

}  // namespace platform
