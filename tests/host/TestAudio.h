#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <random>

/** Audio the host-level tests feed and compare. */
namespace TestAudio
{
    /** Uniform noise in [-0.5, 0.5), different on each channel, the same for the same seed. */
    inline juce::AudioBuffer<float> stereoNoise (unsigned seed, int numSamples)
    {
        std::mt19937 generator (seed);
        std::uniform_real_distribution<float> uniform (-0.5f, 0.5f);
        juce::AudioBuffer<float> noise (2, numSamples);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < numSamples; ++i)
                noise.setSample (c, i, uniform (generator));

        return noise;
    }

    /** Same channels, same length, every sample the same bits. */
    inline bool identical (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
            return false;

        for (int c = 0; c < a.getNumChannels(); ++c)
            if (std::memcmp (a.getReadPointer (c), b.getReadPointer (c), sizeof (float) * (size_t) a.getNumSamples()) != 0)
                return false;

        return true;
    }
}
