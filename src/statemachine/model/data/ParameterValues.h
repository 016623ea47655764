/*
 * Plain value types for four-component vectors, grid coordinates, boxes and colour gradients. Each
 * names its fields in a static Describe, and the two boxes share one template for that.
 */
#pragma once

#include "platform/core/Color.h"
#include "platform/core/TypeBuilder.h"
#include "statemachine/Module.h"

// Values that only exposed parameters hold.

namespace statemachine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    static void Describe(TypeBuilder<Vector4>& type) {
        type.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
    }
};

struct Vector2Int {
    int x = 0, y = 0;

    static void Describe(TypeBuilder<Vector2Int>& type) { type.Field("x", &Vector2Int::x).Field("y", &Vector2Int::y); }
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;

    static void Describe(TypeBuilder<Vector3Int>& type) {
        type.Field("x", &Vector3Int::x).Field("y", &Vector3Int::y).Field("z", &Vector3Int::z);
    }
};

/// A box on the grid: its lowest corner and its size.
template <class Cell>
struct GridBox {
    // Vector2Int or Vector3Int below, so position and size have the same number of axes.
    Cell position;
    Cell size;

    static void Describe(TypeBuilder<GridBox>& type) {
        type.Field("position", &GridBox::position).Field("size", &GridBox::size);
    }
};

// A struct of its own rather than an alias, so it is a distinct type from the template instance;
// the fields and Describe are inherited.
struct RectInt : GridBox<Vector2Int> {};
struct BoundsInt : GridBox<Vector3Int> {};

struct Gradient {
    struct Stop {
        float time = 0;  // 0..1
        Color color;

        static void Describe(TypeBuilder<Stop>& type) { type.Field("time", &Stop::time).Field("color", &Stop::color); }
    };

    // Empty by default and kept in the order given; nothing here sorts them by time.
    std::vector<Stop> stops;

    static void Describe(TypeBuilder<Gradient>& type) { type.Field("stops", &Gradient::stops); }
};

}  // namespace statemachine
