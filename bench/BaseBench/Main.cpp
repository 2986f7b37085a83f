// The star base benchmarks: one program, a source file per part of the base it measures.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
