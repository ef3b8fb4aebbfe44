#pragma once

#include <benchmark/benchmark.h>

// Benchmarks time the program's real path only: an error the program
// reports (a missing picture, file or window) stops the benchmark.
namespace benchsupport {

// Records the program's messages instead of showing them; the main calls it.
void collectErrors();

// Stops the benchmark with the first message reported since the last call;
// true when it did, so that the loop breaks.
bool stoppedByError(benchmark::State &state);

} // namespace benchsupport
