// The scene benchmarks: one program, a source file per part of the scene it measures.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
