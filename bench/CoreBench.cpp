// The time core beside its floors: each operation next to the library call
// that does the irreducible part of its work on the same data.
#include "core/CTimeValue.h"
#include "core/TextForm.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const std::array<std::string, 4> kTexts = {"90", "1:30", "1:2:3:4.5", "1999:12:31:23:59:59.5"};
const std::array<double, 4> kValues = {90.0, 5400.0, 93784.5, 63083577599.5};

// Floor for Parse: strtod of the same fields, already cut apart.
void BM_Parse_Floor(benchmark::State& state) {
    const std::string& text = kTexts[static_cast<std::size_t>(state.range(0))];
    std::array<std::string, 6> fields;
    std::size_t n = 0, start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ':') {
            fields[n++] = text.substr(start, i - start);
            start = i + 1;
        }
    }
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) {
            sum += std::strtod(fields[i].c_str(), nullptr);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Parse(benchmark::State& state) {
    const std::string& text = kTexts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        CTimeValue v;
        benchmark::DoNotOptimize(v.Parse(text));
        benchmark::DoNotOptimize(v);
    }
}

// Floor for Format and FormatNumber: one snprintf("%.10f") per number written.
void FloorFields(benchmark::State& state, int fields) {
    const double value = kValues[static_cast<std::size_t>(state.range(0))];
    char buf[512];
    for (auto _ : state) {
        for (int i = 0; i < fields; ++i) {
            benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%.10f", value + i));
        }
        benchmark::ClobberMemory();
    }
}

void BM_FormatAllUnits_Floor(benchmark::State& state) {
    FloorFields(state, 4);
}
void BM_FormatAbs_Floor(benchmark::State& state) {
    FloorFields(state, 6);
}
void BM_FormatNumber_Floor(benchmark::State& state) {
    FloorFields(state, 1);
}

void BM_FormatAllUnits(benchmark::State& state) {
    CTimeValue v;
    v.SetRaw(kValues[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.Format(TV_DAY | TV_HOUR | TV_MIN | TV_SEC));
    }
}

void BM_FormatAbs(benchmark::State& state) {
    CTimeValue v;
    v.SetRaw(kValues[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(v.Format(TV_ABS));
    }
}

void BM_FormatNumber(benchmark::State& state) {
    const double value = kValues[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(value, -1, 0));
    }
}

} // namespace

BENCHMARK(BM_Parse_Floor)->DenseRange(0, 3);
BENCHMARK(BM_Parse)->DenseRange(0, 3);
BENCHMARK(BM_FormatAllUnits_Floor)->DenseRange(0, 3);
BENCHMARK(BM_FormatAllUnits)->DenseRange(0, 3);
BENCHMARK(BM_FormatAbs_Floor)->DenseRange(0, 3);
BENCHMARK(BM_FormatAbs)->DenseRange(0, 3);
BENCHMARK(BM_FormatNumber_Floor)->DenseRange(0, 3);
BENCHMARK(BM_FormatNumber)->DenseRange(0, 3);

BENCHMARK_MAIN();
