// Cost of one scoring call and one validation call.
#include "core/algorithm.h"
#include "core/validation.h"

#include <benchmark/benchmark.h>

namespace {

// Built once, outside the timed loop. Its first five values are the ones validateInput passes
// below, so both benchmarks work on the same person.
const zelvar::ZelvarInput manOfFifty(50, "M", 90.0, 180.0, 28.0, 2, 2, 2, 3, 1, 2);

void zelvarStrict(benchmark::State& state)
{
    // DoNotOptimize keeps the compiler from dropping a call whose result is not read.
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvar::zelvarStrict(manOfFifty));
}
BENCHMARK(zelvarStrict);

void validateInput(benchmark::State& state)
{
    // Made before the loop, so that constructing the string is not timed.
    const std::optional<std::string> sex("M");
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvar::validateInput(50, sex, 90.0, 180.0, 28.0));
}
BENCHMARK(validateInput);

void validateInputWithFindings(benchmark::State& state)
{
    const std::optional<std::string> sex("M");
    for (auto _ : state)
        benchmark::DoNotOptimize(zelvar::validateInput(3, sex, 900.0, 10.0, 90.0));
}
BENCHMARK(validateInputWithFindings);

} // namespace

BENCHMARK_MAIN();
