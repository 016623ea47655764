#pragma once

#include <vector>

#include "perception/Module.h"
#include "platform/core/Service.h"

namespace perception {

/// An empty list on loan for the length of a scope. Passes run handlers and getters, which may start passes of their
/// own, so they cannot share one buffer; a pool of them still lets a steady pass allocate nothing.
template <class T>
class Scratch : public std::vector<T> {
public:
    Scratch() {
        auto& spare = Service<Pool>().Spare;
        if (spare.empty()) return;
        this->swap(spare.back());
        spare.pop_back();
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        this->clear();
        Service<Pool>().Spare.push_back(std::move(*this));
    }

private:
    struct Pool {
        std::vector<std::vector<T>> Spare;
    };
};

}  // namespace perception
