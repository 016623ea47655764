#pragma once

#include "statemachine/model/types/TypeAdapter.h"

namespace statemachine {

/// Tells which kinds of control port may be connected, by offering a conversion between them.
class CustomConvertions final : public ITypeAdapter {
public:
    static void Describe(TypeBuilder<CustomConvertions>& type);

    std::vector<TypePair> GetIncompatibleTypes() const override;
};

}  // namespace statemachine
