#include "engine/Parameters.h"
#include "engine/Sweeps.h"
#include "engine/Tables.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

using namespace norvex;

// Everything the engine does for one recompute at the finest table step.
void BM_EngineRecompute(benchmark::State& state)
{
    FillTables();
    Spectrum spectrum;
    for (auto _ : state) {
        if (ReadParameters(InitialSelection).failed())
            state.SkipWithError("the initial selection did not convert");
        ComputeSpectrum(Parameters, spectrum);
        benchmark::DoNotOptimize(spectrum.tableText.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EngineRecompute)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor: libc printing the same 1,002 numbers with three decimals.
void BM_SnprintfFloor(benchmark::State& state)
{
    FillTables();
    if (ReadParameters(InitialSelection).failed())
        state.SkipWithError("the initial selection did not convert");
    std::vector<double> numbers;
    for (const CurvePoint& point : PlotSweep(Parameters)) {
        numbers.push_back(point.period);
        numbers.push_back(point.ordinate);
    }
    std::vector<char> buffer(numbers.size() * 16);
    for (auto _ : state) {
        char* out = buffer.data();
        for (double number : numbers)
            out += std::snprintf(out, 16, "%.3f", number);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SnprintfFloor)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
