#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// Which layers meet which; at first all of them do.
class LayerMatrix {
public:
    LayerMatrix() { m_Rows.fill(~0u); }

    /// One bit for each layer that `layer` meets.
    std::uint32_t Row(int layer) const { return m_Rows[layer & 31]; }

    void Set(int a, int b, bool meet) {
        SetBit(a, b, meet);
        SetBit(b, a, meet);
    }

private:
    void SetBit(int row, int column, bool value) {
        const std::uint32_t bit = 1u << (column & 31);
        m_Rows[row & 31] = value ? Row(row) | bit : Row(row) & ~bit;
    }

    std::array<std::uint32_t, 32> m_Rows;
};

}  // namespace platform
