#pragma once

// The editor's first opening in a process: what a host's first window of
// the plug-in costs, with nothing decoded or scanned yet. The benchmark runs
// its own program again with this argument for every measurement.
inline constexpr const char* editorFirstOpenArgument = "--editor-first-open";

/** Builds a processor, then opens and paints its editor once, and prints the
    milliseconds from the start of the opening to the end of the paint. */
int printEditorFirstOpenMilliseconds();
