#pragma once

#include "support/ProcessorDriving.h"

#include <juce_dsp/juce_dsp.h>

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>

/** What the tests share that hold an effect computed a run of samples at a
    time against its per-sample form: the same full-scale noise through both
    entry points in blocks, and the comparison within one in a trillion.
    Preparing the processor and setting its parameters: ProcessorDriving. */
namespace PerSampleAgreement
{
    inline constexpr double tolerance = 1e-12;

    /** The per-sample forms read JUCE's own line, which the effects' lines
        must read alike. */
    using JuceLagrangeLine = juce::dsp::DelayLine<double, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd>;
    inline constexpr int blockSize = 500; // not a multiple of the LFO's run length

    /** Full-scale white noise, in values a float holds exactly, so that both
        entry points see the same input. */
    inline juce::AudioBuffer<float> fullScaleNoise (int length)
    {
        std::mt19937 generator (2024);
        std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
        juce::AudioBuffer<float> buffer (2, length);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < length; ++i)
                buffer.setSample (c, i, uniform (generator));

        return buffer;
    }

    /** The input through the processor's entry point for Sample in blocks of
        blockSize; beforeBlock (start) runs before each block, afterBlock
        (start, length) after it. */
    template <typename Sample>
    juce::AudioBuffer<Sample> renderInBlocks (juce::AudioProcessor& processor, const juce::AudioBuffer<float>& input,
                                              const std::function<void (int)>& beforeBlock,
                                              const std::function<void (int, int)>& afterBlock)
    {
        juce::MidiBuffer midi;
        juce::AudioBuffer<Sample> audio (2, input.getNumSamples());

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < input.getNumSamples(); ++i)
                audio.setSample (c, i, (Sample) input.getSample (c, i));

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
        {
            const auto length = std::min (blockSize, audio.getNumSamples() - start);
            beforeBlock (start);
            juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), 2, start, length);
            processor.processBlock (block, midi);
            afterBlock (start, length);
        }

        return audio;
    }

    struct Difference
    {
        double largestDouble = 0.0; // the largest difference of the double output
        int floatOutside = 0;       // float samples that are not the rounding of a value within the tolerance
    };

    inline Difference difference (const juce::AudioBuffer<double>& expected, const juce::AudioBuffer<double>& viaDouble,
                                  const juce::AudioBuffer<float>& viaFloat, double allowed = tolerance)
    {
        Difference d;

        for (int c = 0; c < 2; ++c)
        {
            for (int i = 0; i < expected.getNumSamples(); ++i)
            {
                const auto reference = expected.getSample (c, i);
                const auto viaDoubleDifference = std::abs (viaDouble.getSample (c, i) - reference);
                d.largestDouble = std::isfinite (viaDoubleDifference) ? std::max (d.largestDouble, viaDoubleDifference)
                                                                      : std::numeric_limits<double>::infinity();

                // Written so that a NaN counts as outside.
                const auto out = viaFloat.getSample (c, i);
                if (! (out >= (float) (reference - allowed) && out <= (float) (reference + allowed)))
                    ++d.floatOutside;
            }
        }

        return d;
    }

    /** Records the largest difference over all corners in the test's report. */
    inline void recordLargestDifference (double largest)
    {
        std::ostringstream text;
        text << largest;
        testing::Test::RecordProperty ("largestDifference", text.str());
    }
}
