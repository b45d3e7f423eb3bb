#pragma once

#include "support/ProcessorDriving.h"

#include <gtest/gtest.h>

/** How every effect treats buffers of other than two channels: a mono buffer
    is the average of the two sides it feeds, and channels beyond the second
    pass untouched. */
namespace ChannelLayoutChecks
{
    /** The same noise through a processor prepared for one channel and, on
        both sides, through one prepared for two and set up alike: the mono
        output is the sides' average, and the sides did differ. */
    inline void expectMonoIsTheAverageOfBothSides (juce::AudioProcessor& monoProcessor, juce::AudioProcessor& stereoProcessor)
    {
        juce::MidiBuffer noMidi;
        const auto input = ProcessorDriving::noise (1, 1024, 13);
        auto mono = input;
        juce::AudioBuffer<double> stereo (2, 1024);
        stereo.copyFrom (0, 0, input, 0, 0, 1024);
        stereo.copyFrom (1, 0, input, 0, 0, 1024);

        monoProcessor.processBlock (mono, noMidi);
        stereoProcessor.processBlock (stereo, noMidi);

        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ (mono.getSample (0, i), (stereo.getSample (1, i) + stereo.getSample (0, i)) * 0.5) << i;

        EXPECT_NE (stereo.getSample (0, 1000), stereo.getSample (1, 1000));
    }

    /** A four-channel block: the first two are processed, the others left as they were. */
    inline void expectChannelsBeyondTheSecondUntouched (juce::AudioProcessor& processor)
    {
        juce::MidiBuffer noMidi;
        auto audio = ProcessorDriving::noise (4, 512, 15);
        const auto original = audio;
        processor.processBlock (audio, noMidi);

        for (int c = 2; c < 4; ++c)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (audio.getSample (c, i), original.getSample (c, i)) << "channel " << c << ", sample " << i;

        EXPECT_NE (audio.getSample (0, 500), original.getSample (0, 500));
    }
}
