/*
 * Holds the most recently created control in one shared slot: OnCreate overwrites it, and Instance
 * reads it.
 */
#include "game/driving/QorPlayerControlForDrivex.h"

namespace game {
namespace {

struct LatestControl {
    Ref<QorPlayerControlForDrivex> Control;
};

}  // namespace

Ref<QorPlayerControlForDrivex> QorPlayerControlForDrivex::Instance() {
    return Service<LatestControl>().Control;
}

void QorPlayerControlForDrivex::OnCreate() {
    Service<LatestControl>().Control = this;
}

}  // namespace game
