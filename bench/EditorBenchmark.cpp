#include "EditorFirstOpen.h"
#include "SylvaranAudioProcessor.h"

#include <benchmark/benchmark.h>
#include <iostream>

using namespace sylvaran;

namespace
{
    // Building the editor with its panel and preset list, and its first paint
    // at the default size.
    void openAndPaint (SylvaranAudioProcessor& processor, juce::Image& canvas)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, true);
        benchmark::DoNotOptimize (canvas.getPixelAt (0, 0));
    }

    juce::Image canvasFor (const SylvaranAudioProcessor& processor)
    {
        return { juce::Image::ARGB, processor.editorWidth, processor.editorHeight + 40, true };
    }
}

int printEditorFirstOpenMilliseconds()
{
    SylvaranAudioProcessor processor;
    auto canvas = canvasFor (processor);

    const auto start = juce::Time::getHighResolutionTicks();
    openAndPaint (processor, canvas);
    const auto end = juce::Time::getHighResolutionTicks();

    std::cout << juce::Time::highResolutionTicksToSeconds (end - start) * 1000.0 << std::endl;
    return 0;
}

// What a user waits for when the host opens the window again, with the
// pictures and typefaces already in memory.
static void EditorOpenAndFirstPaint (benchmark::State& state)
{
    SylvaranAudioProcessor processor;
    auto canvas = canvasFor (processor);

    for (auto _ : state)
        openAndPaint (processor, canvas);
}
BENCHMARK (EditorOpenAndFirstPaint)->Unit (benchmark::kMillisecond);

// The first opening in a process, each measurement in a fresh process of this
// program: the time a session with many plug-ins waits for each of them.
static void EditorFirstOpenInFreshProcess (benchmark::State& state)
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();

    for (auto _ : state)
    {
        juce::ChildProcess child;

        if (! child.start (juce::StringArray { program, editorFirstOpenArgument }, juce::ChildProcess::wantStdOut))
        {
            state.SkipWithError ("the benchmark program could not start itself");
            return;
        }

        const auto output = child.readAllProcessOutput().trim();

        if (child.getExitCode() != 0 || output.isEmpty())
        {
            state.SkipWithError ("the fresh process measured nothing");
            return;
        }

        state.SetIterationTime (output.getDoubleValue() / 1000.0);
    }
}
BENCHMARK (EditorFirstOpenInFreshProcess)->UseManualTime()->Iterations (10)->Unit (benchmark::kMillisecond);
