#include "platform/scripting/support/IdString.h"

#include <random>

#include "platform/core/Service.h"

namespace platform {
namespace {

/// Not seeded with the game: an id that was stored in one run must not come up again in the next.
struct GuidSource {
    std::mt19937_64 Bits{std::uint64_t{std::random_device()()} << 32 | std::random_device()()};
};

}  // namespace

std::string UniqueID::Generate() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Service<GuidSource>().Bits() % 16];
    }
    return guid;
}

}  // namespace platform
