#pragma once

#include <juce_core/juce_core.h>

// The editor's first opening in a process: what a host's first window of
// the plug-in costs, with nothing decoded or scanned yet. The benchmark runs
// its own program again with this argument and a product name for every
// measurement.
inline constexpr const char* editorFirstOpenArgument = "--editor-first-open";

/** Builds the named plug-in's processor, then opens and paints its editor
    once, and prints the milliseconds from the start of the opening to the end
    of the paint. */
int printEditorFirstOpenMilliseconds (const juce::String& product);

/** The editor benchmarks of every plug-in of the family, named after it
    ("Sylvaran/EditorOpenAndFirstPaint", ...). */
void registerEditorBenchmarks();
