/*
 * Registers the suite's types once, before any fixture can need them.
 */
#include <gtest/gtest.h>

#include "support/SuiteTypes.h"

int main(int argc, char** argv) {
    support::RegisterSuiteTypes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
