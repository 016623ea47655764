/*
 * Registers the suite's types before any benchmark runs, and returns 2 on unrecognized arguments.
 */
#include <benchmark/benchmark.h>

#include "support/SuiteTypes.h"

int main(int argc, char** argv) {
    support::RegisterSuiteTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
}
