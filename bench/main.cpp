/*
 * Runs the registered benchmarks, with an offscreen application kept alive around them.
 */
#include "support/Offscreen.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto application = Testing::StartOffscreenApplication(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
