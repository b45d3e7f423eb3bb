/*
 * Holds the processor's output against a plain reference phaser over almost ten seconds of
 * full-scale noise for each sound. Every check starts from a newly prepared processor, sets it up
 * through parameters or a factory preset's state, and renders block by block. The reference copies
 * its settings from the engine after the processor has rendered a block, then runs over a saved
 * copy of that block's input, so both work from the same values. The largest difference and the
 * number of finiteness mismatches are judged separately, for the double and for the float entry
 * point.
 */
#include "PresetLibrary.h"
#include "ReferencePhaser.h"
#include "SylvaranAudioProcessor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace sylvaran;

// The engine computes its cutoffs ahead in runs, with vectorized elementary
// functions and fused multiply-adds where the processor has them: over long
// renders it must stay within 1e-12 of full scale of the plain per-sample form.
namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int renderSeconds = 10;
    constexpr double tolerance = 1e-12;

    // The value is in the parameter's own units, such as 8 stages or 10 Hz; apply() converts it to
    // the normalised scale.
    struct Setting
    {
        const char* paramID;
        float value;
    };

    // Parameters missing from the settings keep their defaults. "synced 16/1, 4 stages", for
    // example, sets no stage count and relies on the default of 4.
    struct Sound
    {
        const char* name;
        std::vector<Setting> settings;
        bool withBadSample = false;
    };

    // The extremes of every control that changes the arithmetic.
    const std::vector<Sound> extremes {
        { "2 stages, colour 0, spread 0, fastest", { { "PhaseNbStageActive", 2 }, { "PhaseColor", 0 }, { "PhaseSpread", 0 }, { "PhaseLfoAsymetry", 0.45f }, { "PhaseLfoFrequency", 10 } } },
        { "8 stages, colour 1, spread 2, fastest", { { "PhaseNbStageActive", 8 }, { "PhaseColor", 1 }, { "PhaseSpread", 2 }, { "PhaseLfoAsymetry", 0.85f }, { "PhaseLfoFrequency", 10 } } },
        { "8 stages, colour 1, spread 2, slow", { { "PhaseNbStageActive", 8 }, { "PhaseColor", 1 }, { "PhaseSpread", 2 }, { "PhaseLfoAsymetry", 0.45f }, { "PhaseLfoFrequency", 0.5f } } },
        { "2 stages, colour 1, spread 2, asymmetry 0.85", { { "PhaseNbStageActive", 2 }, { "PhaseColor", 1 }, { "PhaseSpread", 2 }, { "PhaseLfoAsymetry", 0.85f }, { "PhaseLfoFrequency", 3 } } },
        { "8 stages, colour 0, spread 1, plain sine", { { "PhaseNbStageActive", 8 }, { "PhaseColor", 0 }, { "PhaseSpread", 1 }, { "PhaseLfoAsymetry", 0.5f }, { "PhaseWetAmount", 0.5f } } },
        { "6 stages, mono sweep, spread 2", { { "PhaseNbStageActive", 6 }, { "PhaseColor", 0.8f }, { "PhaseSpread", 2 }, { "PhaseStereo", 0 }, { "PhaseLfoFrequency", 2 } } },
        { "synced 1/16 at 120 bpm, 8 stages, colour 1", { { "PhaseNbStageActive", 8 }, { "PhaseColor", 1 }, { "PhaseSpread", 2 }, { "PhaseLfoAsymetry", 0.85f }, { "PhaseSync", 1 }, { "PhaseLfoFrequencySynced", 13 } } },
        { "synced 16/1, 4 stages", { { "PhaseColor", 0.5f }, { "PhaseSpread", 1 }, { "PhaseSync", 1 }, { "PhaseLfoFrequencySynced", 0 } } },
        { "a non-finite sample in the middle", { { "PhaseNbStageActive", 8 }, { "PhaseColor", 1 }, { "PhaseSpread", 2 } }, true },
    };

    // Noise over the whole range from -1 to 1. Values are drawn as doubles and then cast, so the
    // same seed gives the float and the double render the same signal apart from rounding.
    template <typename Sample>
    juce::AudioBuffer<Sample> fullScaleNoise (int length, unsigned seed)
    {
        std::mt19937 generator (seed);
        std::uniform_real_distribution<double> uniform (-1.0, 1.0);
        juce::AudioBuffer<Sample> buffer (2, length);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < length; ++i)
                buffer.setSample (c, i, (Sample) uniform (generator));

        return buffer;
    }

    // No play head is set here, so the synced sounds run at the tempo the processor falls back on,
    // 120 bpm.
    std::unique_ptr<SylvaranAudioProcessor> preparedProcessor()
    {
        auto processor = std::make_unique<SylvaranAudioProcessor>();
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());
        // The layout and the rate are settled before prepareToPlay, which prepares for whatever is
        // in force at that moment.
        processor->setBusesLayout (stereo);
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        return processor;
    }

    // Renders through the processor's entry point for Sample and through the
    // reference, block by block; returns the largest difference, in full
    // scale, and the number of output samples that differ in finiteness.
    template <typename Sample>
    std::pair<double, int> largestDeviation (SylvaranAudioProcessor& processor, bool withBadSample)
    {
        // The reference lives across all blocks, since its sweep phase and filter states must run
        // on just as the processor's do.
        ReferencePhaser reference (sampleRate);
        juce::MidiBuffer midi;
        auto input = fullScaleNoise<Sample> (blockSize, 11);
        double largest = 0.0;
        int finitenessMismatches = 0;
        // Integer division drops the part block: 480000 / 512 gives 937 blocks, or 479744 samples.
        const auto blocks = renderSeconds * (int) sampleRate / blockSize;

        for (int block = 0; block < blocks; ++block)
        {
            // Seeding with the block number gives every block its own noise and every run the same
            // noise, so a failure can be repeated.
            auto buffer = fullScaleNoise<Sample> (blockSize, (unsigned) block);

            // Block 468 of 937, left channel only. The blocks before it show normal agreement and
            // those after it show whether both sides recover alike.
            if (withBadSample && block == blocks / 2)
                buffer.setSample (0, 100, std::numeric_limits<Sample>::quiet_NaN());

            // processBlock overwrites the buffer with its output, so the input has to be saved
            // first for the reference.
            input.makeCopyOf (buffer);
            processor.processBlock (buffer, midi);
            // This must follow processBlock, which is where the engine takes the parameters for
            // the block. Taken earlier, the reference would run the first block on settings that
            // are not yet in force.
            reference.takeSettings (processor.engine);

            for (int i = 0; i < blockSize; ++i)
            {
                auto left = (double) input.getSample (0, i);
                auto right = (double) input.getSample (1, i);
                reference.processStereoSample (left, right);

                const double expected[] = { left, right };

                for (int c = 0; c < 2; ++c)
                {
                    const auto actual = (double) buffer.getSample (c, i);

                    // Counted apart because std::max would drop a NaN: the comparison with it is
                    // false, and the old maximum stays. A NaN on one side only would then go
                    // unnoticed.
                    if (std::isfinite (expected[c]) != std::isfinite (actual))
                    {
                        ++finitenessMismatches;
                        continue;
                    }

                    // Here both sides are non-finite, which counts as agreement but leaves no
                    // difference to measure.
                    if (! std::isfinite (actual))
                        continue;

                    // A float output is the double result rounded once more.
                    const auto rounding = sizeof (Sample) == sizeof (float) ? std::abs (expected[c]) * 0x1p-24 : 0.0;
                    // Rounding to float moves a value by at most half a unit in the last place, a
                    // relative 2^-24. For an expected 0.5 that allows about 3e-8, far more than
                    // the tolerance, so it is subtracted before the comparison.
                    largest = std::max (largest, std::abs (actual - expected[c]) - rounding);
                }
            }
        }

        return { largest, finitenessMismatches };
    }

    // Runs one sound through one entry point. The set-up comes after preparation and before the
    // first block, and the new processor keeps states and settings of an earlier sound out of the
    // result.
    template <typename Sample>
    void expectAgreement (const std::function<void (SylvaranAudioProcessor&)>& setUp, const std::string& name, bool withBadSample)
    {
        auto processor = preparedProcessor();
        setUp (*processor);
        const auto [largest, mismatches] = largestDeviation<Sample> (*processor, withBadSample);
        EXPECT_LE (largest, tolerance) << name << (sizeof (Sample) == sizeof (float) ? ", float" : ", double");
        EXPECT_EQ (mismatches, 0) << name;
    }

    void apply (SylvaranAudioProcessor& processor, const std::vector<Setting>& settings)
    {
        for (const auto& setting : settings)
        {
            // The pointer is used directly, so each ID has to name an existing parameter.
            auto* parameter = processor.valueTreeState.getParameter (setting.paramID);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (setting.value));
        }
    }
}

TEST (PhaserEngineAgreement, ExtremesAgreeWithThePlainFormOverTenSeconds)
{
    for (const auto& sound : extremes)
    {
        // The lambda refers to the loop's sound and is used up within the same pass, so the
        // reference stays valid.
        const auto setUp = [&] (SylvaranAudioProcessor& processor) { apply (processor, sound.settings); };
        expectAgreement<double> (setUp, sound.name, sound.withBadSample);
        expectAgreement<float> (setUp, sound.name, sound.withBadSample);
    }
}

TEST (PhaserEngineAgreement, FactoryPresetsAgreeWithThePlainFormOverTenSeconds)
{
    const auto& descriptor = preparedProcessor()->descriptor;
    const PresetLibrary library (descriptor.factoryArchive, (size_t) descriptor.factoryArchiveSize, descriptor.patchExtension);
    const auto names = library.factoryPresetNames();
    // Without this an empty library would skip the loop and the test would pass having compared
    // nothing.
    ASSERT_FALSE (names.isEmpty());

    for (const auto& name : names)
    {
        // A preset that cannot be read ends the test at once, because the set-up below
        // dereferences the state.
        const auto state = library.readFactoryPreset (name);
        ASSERT_TRUE (state.has_value()) << name;
        const auto setUp = [&] (SylvaranAudioProcessor& processor) { processor.setStateInformation (state->getData(), (int) state->getSize()); };
        expectAgreement<double> (setUp, name.toStdString(), false);
        expectAgreement<float> (setUp, name.toStdString(), false);
    }
}
