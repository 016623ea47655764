/*
 * Checks who hears a signal, in which order, and what happens when handlers change it during a
 * raise. Listeners append a letter to one shared string, so its text records the order of the
 * calls.
 */
#include "platform/core/Signal.h"

#include "support/EngineTest.h"

namespace platform {
namespace {

struct Listener : Object {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}
    void Hear() { Heard += Name; }
    void Shout() { Heard += '!'; }

    std::string& Heard;
    char Name;
};

using SignalTest = support::EngineTest;

TEST_F(SignalTest, ASubscriptionIsItsOwnerAndMethod) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Signal<> signal;
    signal.Unsubscribe(&a, &Listener::Hear);
    // Subscribing twice means being called twice. The later Unsubscribe takes away the newest of
    // the two, which leaves "ab!" for the second raise.
    for (Listener* listener : {&a, &b, &a}) signal.Subscribe(listener, &Listener::Hear);
    signal.Subscribe(&a, &Listener::Shout);
    signal.Raise();
    signal.Unsubscribe(&a, &Listener::Hear);
    signal.Unsubscribe(&b, &Listener::Shout);
    signal.Raise();
    EXPECT_EQ(heard, "aba!ab!");
}

TEST_F(SignalTest, ARaiseSurvivesWhateverItsHandlersDo) {
    std::string heard;
    Listener leaves(heard, 'l'), joins(heard, 'j'), stays(heard, 's');
    auto dies = std::make_unique<Listener>(heard, 'd');
    auto signal = std::make_unique<Signal<>>();
    // The first handler removes, adds and destroys listeners, then the signal itself. Resetting
    // the signal has to come after its last use here.
    signal->Subscribe([&] {
        signal->Unsubscribe(&leaves, &Listener::Hear);
        signal->Subscribe(&joins, &Listener::Hear);
        dies.reset();
        signal.reset();
        throw std::runtime_error("and fails");
    });
    for (Listener* listener : {&leaves, dies.get(), &stays}) signal->Subscribe(listener, &Listener::Hear);

    signal->Raise();

    EXPECT_EQ(heard, "s");
    // The exception does not leave Raise; it ends up in the log.
    EXPECT_TRUE(TakeLog("and fails"));
}

}  // namespace
}  // namespace platform
