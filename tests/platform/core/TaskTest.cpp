/*
 * Exercises coroutine tasks from the outside: a TaskSource stands for work that ends later, and
 * small coroutines await its task. The tests check how results and failures pass along, how long a
 * running task keeps its object alive, and that long loops and chains do not use up the stack.
 */
#include "platform/core/Task.h"

#include "support/EngineTest.h"

namespace platform {
namespace {

using TaskTest = support::EngineTest;

Task<int> Twice(Task<int> number) {
    co_return 2 * co_await number;
}

// The awaited tasks are already finished, so the loop never has to wait. Resuming through nested
// calls would still overflow the stack after a million rounds.
Task<int> CountTo(int limit) {
    int count = 0;
    while (count < limit) count += co_await Task<int>::FromResult(1);
    co_return count;
}

std::exception_ptr Failure(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

TEST_F(TaskTest, ALongSynchronousLoopFinishesInsideTheCall) {
    EXPECT_EQ(CountTo(1'000'000).Result(), 1'000'000);
}

TEST_F(TaskTest, ResultsAndFailuresTravelThroughAwaits) {
    const TaskSource<int> good, bad;
    const Task<int> result = Twice(Twice(good.GetTask()));
    const Task<int> failed = Twice(Twice(bad.GetTask()));
    EXPECT_FALSE(result.IsDone());

    good.Complete(3);
    // The first completion counts and later ones are ignored: 3 becomes 6, then 12.
    good.Complete(4);
    bad.Fail(Failure("no number"));

    EXPECT_EQ(result.Result(), 12);
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(TaskTest, AFailureThatNobodyLooksAtIsLoggedOnce) {
    const TaskSource<int> source;
    // Both tasks are dropped at once. The failure passes through two of them but must be reported
    // a single time.
    Twice(Twice(source.GetTask()));
    source.Fail(Failure("unheard"));
    EXPECT_EQ(LogEntries.size(), 1u);
    EXPECT_TRUE(TakeLog("unheard"));
}

TEST_F(TaskTest, AnUnawaitedTaskKeepsItsObjectUntilItEndsOrTheEngineDoes) {
    struct Node : Object {
        Task<> Run(Task<> gate) { co_await gate; }
    };
    const TaskSource<> opens, neverOpens;
    auto first = std::make_shared<Node>(), second = std::make_shared<Node>();
    const Ref<Node> finishing = first, waiting = second;
    // The exchange leaves the pointer empty, and the temporary dies with the statement. From then
    // on the running task alone keeps the node alive, which the Ref shows without owning it.
    std::exchange(first, nullptr)->Run(opens.GetTask());
    std::exchange(second, nullptr)->Run(neverOpens.GetTask());
    EXPECT_TRUE(finishing);

    opens.Complete();
    EXPECT_FALSE(finishing);
    EXPECT_TRUE(waiting);
    StopEngine();
    EXPECT_FALSE(waiting);
}

TEST_F(TaskTest, WaitingForAnyAndForAll) {
    const TaskSource<> slow, quick;
    const Task<std::size_t> any = WhenAny({slow.GetTask(), quick.GetTask()});
    const Task<> all = WhenAll({slow.GetTask(), quick.GetTask()});

    quick.Fail(Failure("quickly wrong"));
    // A failed task counts as finished, so the index of the quick one is returned.
    EXPECT_EQ(any.Result(), 1u);
    // Even after a failure WhenAll waits for the rest, and then hands on that failure.
    EXPECT_FALSE(all.IsDone());
    slow.Complete();
    EXPECT_EQ(FailureText(all.TakeFailure()), "quickly wrong");
}

TEST_F(TaskTest, ALongChainOfWaitersEndsWithoutGrowingTheStack) {
    const auto relay = [](Task<int> earlier) -> Task<int> { co_return 1 + co_await earlier; };
    const TaskSource<int> first;
    Task<int> last = first.GetTask();
    // Each link waits for the one before, so completing the first wakes 200,000 coroutines in
    // turn.
    for (int link = 0; link < 200'000; ++link) last = relay(last);

    first.Complete(0);
    EXPECT_EQ(last.Result(), 200'000);
}

}  // namespace
}  // namespace platform
