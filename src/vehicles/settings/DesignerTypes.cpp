/*
 * Reads a layer number, with 0 to kLayerCount - 1 as its range.
 */
#include "vehicles/settings/DesignerTypes.h"

#include "platform/core/LayerMask.h"

void platform::Codec<vehicles::Layer>::Read(vehicles::Layer& layer, const Json& json, Reader& reader) {
    layer.value = int(detail::ReadInteger(json, 0, kLayerCount - 1, reader));
}
