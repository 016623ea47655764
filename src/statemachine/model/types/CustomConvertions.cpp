/*
 * Lists the pairs of control ports that may meet, as annotations that `TypeAdapter` collects when
 * it loads its adapters. Each entry adds a conversion for both directions, since `TypeAdapter`
 * logs an error for a pair that has only one. The conversions move no data; that they exist is
 * what makes `TypeAdapter::AreAssignable` answer yes. The pairs that must stay apart come from
 * `GetIncompatibleTypes`.
 */
#include "statemachine/model/types/CustomConvertions.h"

#include "statemachine/model/data/RelayNode.h"
#include "statemachine/model/types/PortKinds.h"

namespace statemachine {
namespace {

// Ignores its argument and returns a fresh `To`. Nothing is lost, because the port kinds are empty
// structs.
template <class From, class To>
To Become(From) {
    return {};
}

// `forth` names the conversion from `A` to `B`, and `back` the one from `B` to `A`.
template <class A, class B>
void BothWays(TypeBuilder<CustomConvertions>& type, const char* forth, const char* back) {
    type.Annotate(ConvertionMethod(forth, &Become<A, B>)).Annotate(ConvertionMethod(back, &Become<B, A>));
}

}  // namespace

// Pairs are not chained. `EntryPort` meets `ActionPortIn`, and `ActionPortIn` meets
// `ActionPortOut`, yet this list offers nothing between `EntryPort` and `ActionPortOut`. A new
// port kind therefore needs a line for every kind it may touch. Some names repeat, which does no
// harm: `TypeAdapter` files conversions by their pair of types and uses the name only in messages.
// Repeating a pair, however, would be logged as an error and the later conversion dropped.
void CustomConvertions::Describe(TypeBuilder<CustomConvertions>& type) {
    BothWays<ActionPortIn, EntryPort>(type, "EntryFromAction", "ActionFromEntry");
    BothWays<ConditionsPort, EntryPort>(type, "EntryFromCondition", "ConditionFromEntry");
    BothWays<StateMachinePort, EntryPort>(type, "EntryFromSm", "SmFromEntry");
    BothWays<BranchPortIn, EntryPort>(type, "EntryFromSm", "BranchFrom");
    BothWays<ConditionsPortOutFail, ActionPortIn>(type, "ActionFromConditions", "ConditionFromFail");
    BothWays<ConditionsPortOutSuccess, ActionPortIn>(type, "ActionFromConditions", "ConditionFromSuccess");
    BothWays<BranchPortOut, ActionPortIn>(type, "ActionFromConditions", "BranchTo");
    BothWays<ActionPortOut, ActionPortIn>(type, "ActionFromOut", "ActionFromIn");
    BothWays<ConditionsPort, ActionPortOut>(type, "ActionOutFromConditions", "ConditionFromActionOut");
    BothWays<StateMachinePort, ActionPortOut>(type, "ActionOutFromSm", "SmFromActions");
    BothWays<BranchPortIn, ActionPortOut>(type, "ActionOutFromSm", "BranchFrom");
    BothWays<StateMachinePort, ConditionsPort>(type, "ConditionsOutFromSm", "SmFromConditions");
    BothWays<ConditionsPortOutFail, ConditionsPort>(type, "ConditionsOutFromSm", "ConditionFromFail");
    BothWays<ConditionsPortOutSuccess, ConditionsPort>(type, "ConditionsOutFromSm", "ConditionFromSuccess");
    BothWays<BranchPortIn, ConditionsPort>(type, "ConditionsOutFromSm", "BranchFrom");
    BothWays<BranchPortOut, ConditionsPort>(type, "ConditionsOutFromSm", "BranchTo");
    BothWays<StateMachinePort, ConditionsPortOutFail>(type, "ConditionFromFail", "SmFromConditions");
    BothWays<BranchPortIn, ConditionsPortOutFail>(type, "ConditionFromFail", "BranchFrom");
    BothWays<StateMachinePort, ConditionsPortOutSuccess>(type, "ConditionFromSuccess", "SmFromConditions");
    BothWays<BranchPortIn, ConditionsPortOutSuccess>(type, "ConditionFromSuccess", "BranchFrom");
    BothWays<TriggerPortOut, TriggerPortIn>(type, "TriggerFromOut", "TriggerFromIn");
    BothWays<StateMachinePort, TriggerPortIn>(type, "TriggerFromOut", "SmFromTrigger");
    BothWays<StateMachinePort, TriggerPortOut>(type, "TriggerFromSm", "SmFromTrigger");
    BothWays<BranchPortIn, TriggerPortOut>(type, "TriggerFromSm", "BranchFrom");
    BothWays<BranchPortOut, StateMachinePort>(type, "SmFromEntry", "BranchTo");
    BothWays<BranchPortOut, BranchPortIn>(type, "BranchFrom", "BranchTo");
}

// One order per pair is enough, as `TypeAdapter::Load` enters both. An entry here outweighs any
// conversion in `AreAssignable`.
std::vector<TypePair> CustomConvertions::GetIncompatibleTypes() const {
    return {{&DataTypeOf<ActionPortOut>(), &ObjectType()}, {&DataTypeOf<PackedRelayData>(), &ObjectType()}};
}

}  // namespace statemachine
