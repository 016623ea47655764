#include "platform/core/Service.h"

#include <vector>

namespace platform {
namespace {

struct KeptService {
    std::shared_ptr<void> Instance;
    void (*Forget)();
};

std::vector<KeptService>& Services() {
    // Never freed: a service made outside any engine must not be destroyed after the statics that it uses.
    static auto& services = *new std::vector<KeptService>;
    return services;
}

}  // namespace

void detail::KeepService(std::shared_ptr<void> instance, void (*forget)()) {
    Services().push_back({std::move(instance), forget});
}

void EndServices() {
    // A destructor may use, and so make, another service.
    while (!Services().empty()) {
        const KeptService youngest = std::move(Services().back());
        Services().pop_back();
        youngest.Forget();
    }
}

}  // namespace platform
