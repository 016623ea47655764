#pragma once

namespace statemachine {

// The kinds of the ports through which control flows. They carry no data; `CustomConvertions` tells which may meet.
struct EntryPort {};
struct ActionPortIn {};
struct ActionPortOut {};
struct TriggerPortIn {};
struct TriggerPortOut {};
struct ConditionsPort {};
struct ConditionsPortOutSuccess {};
struct ConditionsPortOutFail {};
struct BranchPortIn {};
struct BranchPortOut {};
struct StateMachinePort {};

}  // namespace statemachine
