#pragma once

#include <memory>

namespace statemachine {

/// Shares the ownership of a node, a port or an edge, across a call that may take it out of its graph.
template <class T>
std::shared_ptr<T> Hold(T& element) {
    return std::static_pointer_cast<T>(element.shared_from_this());
}

}  // namespace statemachine
