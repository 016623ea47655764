/*
 * Checks that a callable kept inside a fixed buffer is moved, destroyed and aligned correctly, and
 * that pooled blocks are guarded under the address sanitizer. A counter of living objects reveals
 * both a missed and a doubled destruction, which the result of a call would not show.
 */
#include "platform/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/core/Pooled.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

using Update = InlineFunction<int(int), 64>;

/// Counts how many of it are alive, to see that each one held is destroyed exactly once.
struct Counted {
    explicit Counted(int* alive) : Alive(alive) { ++*Alive; }
    // The source of a move still counts until its own destructor runs. Declaring this constructor
    // also removes the copy, so the type can only be moved.
    Counted(Counted&& other) noexcept : Alive(other.Alive) { ++*Alive; }
    ~Counted() { --*Alive; }
    int operator()(int x) const { return x + 1; }
    int* Alive;
};

TEST(InlineFunctionTest, WhatItHoldsIsDestroyedOnceThroughMovesReassignmentAndSelfAssignment) {
    int alive = 0;
    {
        Update first{Counted(&alive)};
        EXPECT_EQ(alive, 1);
        Update second = std::move(first);
        // Still one: the move has to destroy the emptied original in first, not just leave it
        // behind.
        EXPECT_EQ(alive, 1);
        EXPECT_FALSE(first);
        ASSERT_TRUE(second);
        EXPECT_EQ(second(1), 2);

        // The detour through a reference makes this a self-assignment. Destroying the old content
        // before taking the new would leave nothing to call.
        Update& same = second;
        second = std::move(same);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(second(2), 3);

        second = Update([](int x) { return x * 10; });
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(second(3), 30);

        first = Update(Counted(&alive));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(InlineFunctionTest, HoldsAMoveOnlyCallableAndKeepsItsState) {
    Update update = [owned = std::make_unique<int>(5)](int x) { return x + (*owned)++; };
    Update moved = std::move(update);
    // The counter goes up after it is read: 1 + 5 = 6, then 1 + 6 = 7. It lives in the callable,
    // so it must come along in the move.
    EXPECT_EQ(moved(1), 6);
    EXPECT_EQ(moved(1), 7);
}

TEST(InlineFunctionTest, ACallableThatNeedsTheWidestAlignmentIsPlacedOnIt) {
    struct alignas(alignof(std::max_align_t)) Wide {
        int operator()(int) const { return static_cast<int>(reinterpret_cast<std::uintptr_t>(this) % alignof(Wide)); }
        char Room[40];
    };
    struct Holder {
        // The single char in front would push the buffer off its alignment if the type of Held did
        // not demand it.
        char Before;
        Update Held{Wide{}};
    } holder;
    EXPECT_EQ(holder.Held(0), 0);
    Update moved = std::move(holder.Held);
    EXPECT_EQ(moved(0), 0);
}

struct Small : Pooled {
    char Bytes[64];
};

TEST(PooledTest, TheSanitizerSeesAWritePastTheEndOfABlockIntoTheNext) {
#if defined(__SANITIZE_ADDRESS__)
    // All eight are held at once, so that blocks lie next to each other. Byte 63 is the last one
    // usable, and byte 64 must already be poisoned.
    std::unique_ptr<Small> blocks[8];
    for (auto& block : blocks) block = std::make_unique<Small>();
    for (const auto& block : blocks) {
        EXPECT_FALSE(__asan_address_is_poisoned(block->Bytes + 63));
        EXPECT_TRUE(__asan_address_is_poisoned(block->Bytes + 64));
    }
#else
    GTEST_SKIP() << "only the sanitizer marks the room between blocks";
#endif
}

}  // namespace
}  // namespace platform
