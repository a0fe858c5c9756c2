// The number reads and writes that the calculations run in their inner loops.
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times number parsing, formatting and rounding one call per iteration, passing each result to
// DoNotOptimize so the compiler cannot drop the call. The two readers cycle through these texts,
// so their reported time is a mean over the whole mix, and adding a text shifts it.
const char* const kTexts[] = {"1234.5678", "0.00125", "-42", "12 mg", "", "1,234.5", "3.14159265358979"};

void leadingNumberRead(benchmark::State& state) {
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::leadingNumber(kTexts[k]));
        // Wraps from index 6 back to 0; the modulo is timed along with the read.
        k = (k + 1) % std::size(kTexts);
    }
}
BENCHMARK(leadingNumberRead);

void wholeConversion(benchmark::State& state) {
    // Built before the loop so that its construction is not timed.
    const platform::NumberLocale locale = platform::NumberLocale::comma();
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::toNumber(kTexts[k], locale));
        k = (k + 1) % std::size(kTexts);
    }
}
BENCHMARK(wholeConversion);

void shortestText(benchmark::State& state) {
    double value = 1234.56789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::fileNumberText(value));
        // Binary cannot hold 0.001 exactly, so the sums drift and their digits vary.
        value += 0.001;
    }
}
BENCHMARK(shortestText);

void patternFormat(benchmark::State& state) {
    const platform::NumberLocale locale = platform::NumberLocale::point();
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatNumber(value, "###,##0.00", locale));
        value += 0.001;
    }
}
BENCHMARK(patternFormat);

void roundToDecimals(benchmark::State& state) {
    double value = 1.234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::roundHalfEven(value, 4));
        // The step lies below the fourth decimal: 1.234567 needs about 83 steps to reach the tie
        // at 1.23465.
        value += 0.000001;
    }
}
BENCHMARK(roundToDecimals);

} // namespace
