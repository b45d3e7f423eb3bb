/*
 * Runs the registered benchmarks or, when started with the first-open argument and a product name,
 * takes one editor measurement and exits, leaving its printed milliseconds for the parent process
 * to read.
 */
#include "EditorFirstOpen.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <juce_events/juce_events.h>

// JUCE's message manager must exist for parameters and components.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    if (argc == 3 && std::strcmp (argv[1], editorFirstOpenArgument) == 0)
        return printEditorFirstOpenMilliseconds (argv[2]);

    registerEditorBenchmarks();
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
