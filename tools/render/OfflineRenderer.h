#pragma once

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

/** Renders audio offline through a plug-in: a built .vst3 bundle loaded as a
    DAW loads it, or a processor made in the same program; its parameters set
    by name or its state loaded from a patch file, the audio fed through the
    single-precision block entry. Used by the velmora-render program, the
    host-level tests and the in-process renderer they compare with. */
class OfflineRenderer
{
public:
    /** How the plug-in's own state (a patch file's bytes) reaches it and comes
        back: directly for a processor made in this program; a hosted plug-in
        goes through its host, which wraps the bytes in a form of its own. */
    struct StateAccess
    {
        std::function<void (juce::AudioProcessor&, const juce::MemoryBlock&)> restore;
        std::function<juce::MemoryBlock (juce::AudioProcessor&)> save;

        static StateAccess direct();
    };

    /** Renders through a processor already prepared with its buses enabled. */
    OfflineRenderer (std::unique_ptr<juce::AudioProcessor> processor, int blockSize,
                     StateAccess stateAccess = StateAccess::direct());

    /** Loads and prepares the bundle's plug-in with stereo buses; nullptr, with
        the reason in error, if it cannot. Only in programs that host bundles
        (velmora-offline-renderer). */
    static std::unique_ptr<OfflineRenderer> load (const juce::File& bundle, double sampleRate, int blockSize,
                                                  juce::String& error);

    /** "NAME=VALUE": sets the parameter whose name is NAME to the normalised
        VALUE (0 to 1). False, with the reason in error, for an unknown name
        (the error then lists every parameter with its range), a malformed
        assignment or a value outside 0 to 1. */
    bool setParameter (const juce::String& assignment, juce::String& error);

    /** Restores a plug-in state (the bytes of a patch file). */
    void loadState (const juce::MemoryBlock& state);

    /** Reads a patch file and restores it. False, with the reason in error,
        if the file cannot be read, is not a state of this plug-in or the
        plug-in does not take it; the plug-in then stays as it was. */
    bool loadPatch (const juce::File& patch, juce::String& error);

    /** The plug-in's state, as a patch file holds it. */
    juce::MemoryBlock getState();

    /** The displayed text of the named parameter's current value, or "" for an unknown name. */
    juce::String parameterText (const juce::String& name);

    /** Every parameter a host can automate, by name, with its displayed
        range: its values where it has a few, else its texts at 0 and at 1;
        one line each. */
    juce::String describeParameters();

    /** Processes the input in blocks and returns the output, as long as the
        input, with the plug-in's output channels. A one-channel input feeds
        every input channel; extra input channels are dropped. */
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input);

    juce::AudioProcessor& plugin() { return *instance; }

private:
    std::unique_ptr<juce::AudioProcessor> instance;
    int blockSize;
    StateAccess stateAccess;
};

/** A whole WAV file in memory. */
struct WavFile
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;

    /** False, with the reason in error, if the file is not a readable WAV file. */
    bool read (const juce::File& file, juce::String& error);

    /** Writes 32-bit float samples, so a rendered block survives exactly. */
    bool write (const juce::File& file, juce::String& error) const;
};
