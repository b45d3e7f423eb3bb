#include "EditorFirstOpen.h"
#include "PluginFamily.h"

#include <benchmark/benchmark.h>
#include <iostream>

namespace
{
    // Building the editor with its panel and preset list, and its first paint
    // at the default size.
    void openAndPaint (PluginProcessor& processor, juce::Image& canvas)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, true);
        benchmark::DoNotOptimize (canvas.getPixelAt (0, 0));
    }

    juce::Image canvasFor (const PluginProcessor& processor)
    {
        return { juce::Image::ARGB, processor.editorWidth, processor.editorHeight + 40, true };
    }

    // What a user waits for when the host opens the window again, with the
    // pictures and typefaces already in memory.
    void editorOpenAndFirstPaint (benchmark::State& state, const PluginFamily::Member* member)
    {
        const auto processor = member->create();
        auto canvas = canvasFor (*processor);

        for (auto _ : state)
            openAndPaint (*processor, canvas);
    }

    // The first opening in a process, each measurement in a fresh process of this
    // program: the time a session with many plug-ins waits for each of them.
    void editorFirstOpenInFreshProcess (benchmark::State& state, const PluginFamily::Member* member)
    {
        const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName();

        for (auto _ : state)
        {
            juce::ChildProcess child;

            if (! child.start (juce::StringArray { program, editorFirstOpenArgument, member->product },
                               juce::ChildProcess::wantStdOut))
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
}

int printEditorFirstOpenMilliseconds (const juce::String& product)
{
    const auto* member = PluginFamily::find (product);

    if (member == nullptr)
        return 1;

    const auto processor = member->create();
    auto canvas = canvasFor (*processor);

    const auto start = juce::Time::getHighResolutionTicks();
    openAndPaint (*processor, canvas);
    const auto end = juce::Time::getHighResolutionTicks();

    std::cout << juce::Time::highResolutionTicksToSeconds (end - start) * 1000.0 << std::endl;
    return 0;
}

void registerEditorBenchmarks()
{
    for (const auto& member : PluginFamily::members())
    {
        const std::string product (member.product);
        benchmark::RegisterBenchmark ((product + "/EditorOpenAndFirstPaint").c_str(), editorOpenAndFirstPaint, &member)
            ->Unit (benchmark::kMillisecond);
        benchmark::RegisterBenchmark ((product + "/EditorFirstOpenInFreshProcess").c_str(), editorFirstOpenInFreshProcess, &member)
            ->UseManualTime()
            ->Iterations (10)
            ->Unit (benchmark::kMillisecond);
    }
}
