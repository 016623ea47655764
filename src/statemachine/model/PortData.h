#pragma once

#include "statemachine/model/types/DataType.h"

namespace statemachine {

/// The description of one port.
struct PortData {
    std::string identifier;  // tells the ports of one field apart; empty for the default port
    std::string displayName;
    const DataType* displayType = nullptr;  // a port that is made without one takes its field's type
    bool acceptMultipleEdges = false;
    int sizeInPixel = 0;
    std::string tooltip;
    bool vertical = false;

    bool operator==(const PortData&) const = default;
};

}  // namespace statemachine
