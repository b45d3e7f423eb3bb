/*
 * Parses the command line, then runs one render from start to end: read the input, load the
 * plug-in, apply the patch, set the parameters, render, write the output. The order matters, since
 * the input's sample rate is needed to load the plug-in, and the assignments go on top of the
 * patch. The first step to fail ends the run with its message on stderr and exit code 1, before
 * the output is written.
 */
#include "OfflineRenderer.h"

#include <iostream>

namespace
{
    constexpr const char* usage =
        R"(usage: velmora-render [--block SAMPLES] [--patch FILE] [--set "NAME=VALUE"]... PLUGIN.vst3 INPUT.wav OUTPUT.wav

Renders INPUT.wav through the VST3 plug-in PLUGIN.vst3, hosted as a DAW hosts it
(stereo buses, single-precision blocks, at the input file's sample rate), and
writes OUTPUT.wav as 32-bit float with the plug-in's output channels. A mono
input feeds both input channels.

  --block SAMPLES     block size (default 512)
  --patch FILE        load a patch file first: one the editor's Save button wrote
                      (e.g. ~/Documents/Velmora/SYLVARAN/Presets/MyPatch.sylvaran) or
                      any saved state of this plug-in. A file that is not one, or that
                      the plug-in does not take, stops the program with an error.
  --set "NAME=VALUE"  then set the parameter named NAME, as the host shows the name
                      (e.g. "PH WET AMOUNT"), to VALUE. VALUE is always the normalised
                      value from 0 to 1 over the parameter's range, never the displayed
                      text: "PH WET AMOUNT=0.5" is 50 %, "PH NB STAGES=1" is 8 stages,
                      "PH NB STAGES=0.3333" is 4, a switch is 0 or 1. The resulting
                      displayed value is printed for each one. May be repeated.
                      An unknown NAME lists the plug-in's parameters and ranges.
  --help              show this text
)";

    int fail (const juce::String& message)
    {
        std::cerr << "velmora-render: " << message << "\n";
        return 1;
    }
}

int main (int argc, char** argv)
{
    // Declared first so that it is destroyed last, after the renderer and the plug-in it holds.
    const juce::ScopedJuceInitialiser_GUI juce;

    int blockSize = 512;
    juce::File patch;
    juce::StringArray assignments, positional;

    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        const auto hasValue = i + 1 < argc;

        if (argument == "--help" || argument == "-h")
        {
            std::cout << usage;
            return 0;
        }

        // Checked before the branches below, which step i onto the value with ++i and would
        // otherwise read past the last argument.
        if ((argument == "--block" || argument == "--patch" || argument == "--set") && ! hasValue)
            return fail (argument + " needs a value\n" + usage);

        // getIntValue gives 0 for text with no leading number, so "--block abc" is stopped by the
        // range check after the loop, while "--block 256x" passes as 256.
        if (argument == "--block")
            blockSize = juce::String (argv[++i]).getIntValue();
        else if (argument == "--patch")
            patch = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (argument == "--set")
            assignments.add (argv[++i]);
        else if (argument.startsWith ("--"))
            return fail ("unknown option " + argument + "\n" + usage);
        else
            positional.add (argument);
    }

    if (positional.size() != 3)
        return fail (juce::String ("expected PLUGIN.vst3 INPUT.wav OUTPUT.wav\n") + usage);

    if (blockSize < 1)
        return fail ("the block size must be a positive number of samples");

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    juce::String error;
    WavFile input;

    if (! input.read (cwd.getChildFile (positional[1]), error))
        return fail (error);

    auto renderer = OfflineRenderer::load (cwd.getChildFile (positional[0]), input.sampleRate, blockSize, error);

    if (renderer == nullptr)
        return fail (error);

    // A default-constructed File means that --patch was not given.
    if (patch != juce::File() && ! renderer->loadPatch (patch, error))
        return fail (error);

    // Applied in command-line order, so a later --set of the same name comes after the earlier
    // one.
    for (const auto& assignment : assignments)
    {
        if (! renderer->setParameter (assignment, error))
            return fail (error);

        // Cut at the first "=" and trimmed: "PH WET AMOUNT = 0.5" gives "PH WET AMOUNT". The text
        // is read back from the renderer after the change.
        const auto name = assignment.upToFirstOccurrenceOf ("=", false, false).trim();
        std::cerr << name << " = " << renderer->parameterText (name) << "\n";
    }

    const WavFile output { renderer->render (input.audio), input.sampleRate };

    if (! output.write (cwd.getChildFile (positional[2]), error))
        return fail (error);

    return 0;
}
