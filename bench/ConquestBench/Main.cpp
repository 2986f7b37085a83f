// The conquest benchmarks: one program, a source file per scene it measures.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
