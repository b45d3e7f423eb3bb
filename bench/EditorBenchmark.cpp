#include "SylvaranAudioProcessor.h"

#include <benchmark/benchmark.h>

using namespace sylvaran;

// What a user waits for when the host opens the window: building the editor
// with its panel and preset list, and its first paint at the default size.
static void EditorOpenAndFirstPaint (benchmark::State& state)
{
    SylvaranAudioProcessor processor;
    juce::Image canvas (juce::Image::ARGB, processor.editorWidth, processor.editorHeight + 40, true);

    for (auto _ : state)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        juce::Graphics g (canvas);
        editor->paintEntireComponent (g, true);
        benchmark::DoNotOptimize (canvas.getPixelAt (0, 0));
    }
}
BENCHMARK (EditorOpenAndFirstPaint)->Unit (benchmark::kMillisecond);
