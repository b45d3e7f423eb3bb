/*
 * Renders noise and sweeps through the hosted plug-in and compares whole buffers, mostly bit for
 * bit. The usual path is load, then set, then render, with later assignments overriding earlier
 * ones, so a test can start from richSettings and change just what it is about. Two tests go
 * further and compare routes to the same sound: settings by name, a patch file, and the
 * command-line render program. Files pass between those routes through the fixture's temporary
 * files, which JUCE deletes when the test ends.
 */
#include "host/HostedPlugins.h"
#include "OfflineRenderer.h"
#include "TestAudio.h"

#include <cmath>
#include <gtest/gtest.h>

using TestAudio::identical;

namespace
{
    const juce::File sylvaranBundle = builtBundle ("Sylvaran");
    const juce::File renderProgram { VELMORA_RENDER };
    constexpr double sampleRate = 48000.0;
    constexpr int seconds = 2;

    // Eight stages, full colour, both spreads' detuning, a fast bent sweep:
    // every part of the phaser at work.
    const juce::StringArray richSettings { "PHASE COLOR=0.8", "PH NB STAGES=1", "PH SPREAD=0.5",
                                           "PH LFO ASYMETRY=0.5", "PH LFO FREQ=0.2", "PH WET AMOUNT=0.7",
                                           "PHASE STEREO=1" };

    juce::AudioBuffer<float> stereoNoise (unsigned seed)
    {
        return TestAudio::stereoNoise (seed, seconds * (int) sampleRate);
    }

    // The same logarithmic sweep, 20 Hz to 20 kHz, on both channels.
    juce::AudioBuffer<float> sineSweep()
    {
        juce::AudioBuffer<float> sweep (2, seconds * (int) sampleRate);
        // The frequency grows by a factor of 1000 over the whole length: 20 Hz at the start, about
        // 632 Hz after one second, 20 kHz after two.
        const auto growth = std::log (1000.0) / seconds;
        double phase = 0.0;

        for (int i = 0; i < sweep.getNumSamples(); ++i)
        {
            const auto frequency = 20.0 * std::exp (growth * i / sampleRate);
            // The phase is summed sample by sample because the frequency keeps changing;
            // multiplying the current frequency by the time would sweep faster than intended.
            phase += 2.0 * juce::MathConstants<double>::pi * frequency / sampleRate;
            sweep.setSample (0, i, (float) (0.5 * std::sin (phase)));
            sweep.setSample (1, i, sweep.getSample (0, i));
        }

        return sweep;
    }

    struct HostedRender : testing::Test
    {
        // gtest's ASSERT macros need a void function, so a failed load is only noted here and the
        // null pointer returned. Callers have to test the pointer before using it.
        std::unique_ptr<OfflineRenderer> load()
        {
            juce::String error;
            auto renderer = OfflineRenderer::load (sylvaranBundle, sampleRate, 512, error);
            EXPECT_NE (renderer, nullptr) << error;
            return renderer;
        }

        // A failed ASSERT leaves this function only: the remaining assignments are skipped and the
        // failure is recorded, but the calling test goes on.
        static void set (OfflineRenderer& renderer, const juce::StringArray& assignments)
        {
            for (const auto& assignment : assignments)
            {
                juce::String error;
                ASSERT_TRUE (renderer.setParameter (assignment, error)) << error;
            }
        }

        // Compares over the length of a, so b must be at least as long. The channels are chosen
        // separately, which lets a test compare left with right inside one buffer.
        static double largestDifference (const juce::AudioBuffer<float>& a, int channelA,
                                         const juce::AudioBuffer<float>& b, int channelB)
        {
            double largest = 0.0;

            for (int i = 0; i < a.getNumSamples(); ++i)
                largest = std::max (largest, (double) std::abs (a.getSample (channelA, i) - b.getSample (channelB, i)));

            return largest;
        }

        juce::TemporaryFile patchFile { ".sylvaran" }, inputFile { ".wav" }, outputFile { ".wav" }, secondOutputFile { ".wav" };
    };
}

TEST_F (HostedRender, WetZeroGivesTheInputBitForBit)
{
    auto renderer = load();
    ASSERT_NE (renderer, nullptr);
    set (*renderer, richSettings);
    // Replaces the wet amount of 0.7 from richSettings; the other settings stay, so the phaser is
    // still fully set up while its share of the output is zero.
    set (*renderer, { "PH WET AMOUNT=0" });

    const auto input = stereoNoise (1);
    const auto output = renderer->render (input);

    ASSERT_EQ (output.getNumChannels(), 2);
    EXPECT_TRUE (identical (output, input));
}

TEST_F (HostedRender, FullyWetSweepIsPhasedAndStaysBounded)
{
    auto renderer = load();
    ASSERT_NE (renderer, nullptr);
    set (*renderer, richSettings);
    set (*renderer, { "PH WET AMOUNT=1" });

    const auto input = sineSweep();
    const auto output = renderer->render (input);

    // Half the input plus half an allpass chain: notches where the chain is
    // out of phase, never more than the input's peak plus the chain's.
    for (int c = 0; c < 2; ++c)
    {
        // The sweep peaks at 0.5, so 0.1 asks for a change of at least a fifth of the peak
        // somewhere, while 1.5 allows three times that peak.
        EXPECT_GT (largestDifference (output, c, input, c), 0.1) << c;
        EXPECT_LT (output.getMagnitude (c, 0, output.getNumSamples()), 1.5f) << c;
    }

    EXPECT_GT (largestDifference (output, 0, output, 1), 0.01); // stereo: the right sweep runs ahead
}

TEST_F (HostedRender, EqualChannelsStayEqualWithStereoOffAndNoSpread)
{
    auto renderer = load();
    ASSERT_NE (renderer, nullptr);
    set (*renderer, richSettings);
    // Both settings that could part the channels are on in richSettings and have to be turned off.
    // With the same sweep on both sides, even the smallest difference then counts as an error.
    set (*renderer, { "PHASE STEREO=0", "PH SPREAD=0" });

    const auto output = renderer->render (sineSweep());

    EXPECT_EQ (largestDifference (output, 0, output, 1), 0.0);
}

TEST_F (HostedRender, PatchFileGivesTheSameAudioAsTheSettingsByName)
{
    auto byName = load();
    auto byPatch = load();
    ASSERT_NE (byName, nullptr);
    ASSERT_NE (byPatch, nullptr);

    set (*byName, richSettings);
    set (*byName, { "PH SYNC=1", "PH LFO FREQ SYNCED=0.5" });
    // The state is taken before anything is rendered, so the patch carries settings and no trace
    // of earlier audio.
    ASSERT_TRUE (patchFile.getFile().replaceWithData (byName->getState().getData(), byName->getState().getSize()));

    juce::String error;
    ASSERT_TRUE (byPatch->loadPatch (patchFile.getFile(), error)) << error;

    const auto input = stereoNoise (2);
    const auto fromNames = byName->render (input);
    const auto fromPatch = byPatch->render (input);

    EXPECT_TRUE (identical (fromNames, fromPatch));
    EXPECT_EQ (byPatch->parameterText ("PH NB STAGES"), "8"); // the patch really was applied
    EXPECT_EQ (byPatch->parameterText ("PH SYNC"), "On");
    // A third instance, left at its defaults, has to sound different; otherwise the equality above
    // could also come from a patch without effect.
    EXPECT_FALSE (identical (fromPatch, load()->render (input)));
}

TEST_F (HostedRender, TheProgramRendersAPatchAsTheLibraryRendersSettingsByName)
{
    auto reference = load();
    ASSERT_NE (reference, nullptr);
    set (*reference, richSettings);
    ASSERT_TRUE (patchFile.getFile().replaceWithData (reference->getState().getData(), reference->getState().getSize()));

    juce::String error;
    const WavFile input { sineSweep(), sampleRate };
    ASSERT_TRUE (input.write (inputFile.getFile(), error)) << error;

    // Starts the render program with the given arguments. The output is read before the wait, so a
    // full pipe cannot hold the program up, and the wait ends after 60 seconds. The checks are
    // EXPECTs because the lambda returns a value.
    const auto run = [] (juce::StringArray arguments)
    {
        arguments.insert (0, renderProgram.getFullPathName());
        juce::ChildProcess program;
        EXPECT_TRUE (program.start (arguments)) << arguments.joinIntoString (" ");
        const auto messages = program.readAllProcessOutput();
        EXPECT_TRUE (program.waitForProcessToFinish (60000));
        EXPECT_EQ (program.getExitCode(), 0u) << messages;
        return messages;
    };

    run ({ "--patch", patchFile.getFile().getFullPathName(), sylvaranBundle.getFullPathName(),
           inputFile.getFile().getFullPathName(), outputFile.getFile().getFullPathName() });

    juce::StringArray byName;

    for (const auto& assignment : richSettings)
        byName.addArray ({ "--set", assignment });

    // 96000 samples do not divide by 173: 554 full blocks leave 158 samples over, so a short last
    // block is covered as well.
    byName.addArray ({ "--block", "173", sylvaranBundle.getFullPathName(), inputFile.getFile().getFullPathName(),
                       secondOutputFile.getFile().getFullPathName() });
    const auto messages = run (byName);
    EXPECT_TRUE (messages.contains ("PH NB STAGES = 8")) << messages;

    WavFile fromPatch, fromNames;
    ASSERT_TRUE (fromPatch.read (outputFile.getFile(), error)) << error;
    ASSERT_TRUE (fromNames.read (secondOutputFile.getFile(), error)) << error;

    // Parameters take effect at block boundaries without smoothing, so the
    // block size does not change the sound either.
    EXPECT_EQ (fromPatch.sampleRate, sampleRate);
    // The reference renders the sweep straight from memory, whereas the program read it from a
    // file and wrote its result to another. Equality therefore also needs both WAV files to keep
    // the samples exactly.
    EXPECT_TRUE (identical (fromPatch.audio, reference->render (input.audio)));
    EXPECT_TRUE (identical (fromNames.audio, fromPatch.audio));
}

TEST_F (HostedRender, RejectsAssignmentsItCannotApply)
{
    auto renderer = load();
    ASSERT_NE (renderer, nullptr);

    // In turn: no equals sign, no name, an unknown name, a value above 1, one below 0, a number
    // with text after it, and no value. Each has to be refused with a message.
    for (const auto* assignment : { "PH WET AMOUNT", "=0.5", "NO SUCH KNOB=0.5", "PH WET AMOUNT=1.5",
                                    "PH WET AMOUNT=-0.1", "PH WET AMOUNT=50 %", "PH WET AMOUNT=" })
    {
        juce::String error;
        EXPECT_FALSE (renderer->setParameter (assignment, error)) << assignment;
        EXPECT_FALSE (error.isEmpty()) << assignment;
    }

    juce::String error;
    // A value need not hit a step exactly: 0.3333 is accepted and shown as 4, just as 1 is shown
    // as 8.
    ASSERT_TRUE (renderer->setParameter ("PH NB STAGES=0.3333", error)) << error;
    EXPECT_EQ (renderer->parameterText ("PH NB STAGES"), "4");
}
