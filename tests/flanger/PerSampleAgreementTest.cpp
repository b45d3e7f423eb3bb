#include "DravolinAudioProcessor.h"
#include "support/PerSampleAgreement.h"
#include "support/PerSampleSidesLfo.h"

#include <gtest/gtest.h>

using namespace dravolin;
using namespace PerSampleAgreement;
using namespace ProcessorDriving;

// The processor computes its LFO a run of samples at a time with polynomials
// and turns it for the right side. Here it is held against the flanger in its
// per-sample form: the LFO stepped and read through sineValue / triangleValue
// once per sample frame, feeding the same JUCE delay lines and feedback. Ten
// seconds at the corners of the parameter space, through both entry points,
// must agree within 1e-12 of full scale.
namespace
{
    constexpr double twoPi = 6.283185307179586;
    constexpr double sampleRate = 48000.0;
    constexpr double renderSeconds = 10.0;

    struct PerSampleFlanger
    {
        PerSampleFlanger()
        {
            for (auto& line : lines)
            {
                line.setMaximumDelayInSamples (96000);
                line.prepare ({ sampleRate, 512, 1 });
            }
        }

        /** The settings the processor's per-block update gave its engine. */
        void takeSettings (const FlangerEngine& engine)
        {
            lfo.takeSettings (engine.sineMode != 0, engine.stereo, engine.lfo);
            color = engine.color;
            feedback = engine.feedback;
            wet = engine.wet;
        }

        void process (double& left, double& right)
        {
            const auto [lfoLeft, lfoRight] = lfo.step();

            const auto delayedLeft = processSide (0, left, lfoLeft);
            const auto delayedRight = processSide (1, right, lfoRight);
            left = (1.0 - wet) * left + wet * delayedLeft;
            right = (1.0 - wet) * right + wet * delayedRight;
        }

        double processSide (size_t side, double input, double lfoValue)
        {
            lines[side].pushSample (0, feedback * lastOutput[side] + input);
            const auto delay = ((lfoValue * 0.5 + 0.5) * 2.5 * color + 0.8) * (sampleRate / 1000.0);
            lastOutput[side] = lines[side].popSample (0, delay);
            return lastOutput[side];
        }

        JuceLagrangeLine lines[2];
        double lastOutput[2] = {};
        PerSampleSidesLfo lfo { twoPi / 8.0 };
        double color = 0.0, feedback = 0.0, wet = 0.0;
    };

    struct Corner
    {
        bool sine, stereo;
        float color, feedback, asymmetry, rate;
    };

    std::vector<Corner> corners()
    {
        std::vector<Corner> all;

        // The ends of every knob.
        for (const auto sine : { true, false })
            for (const auto stereo : { true, false })
                for (const auto color : { 0.1f, 0.8f })
                    for (const auto feedback : { -0.9f, 0.9f })
                        for (const auto asymmetry : { 0.45f, 0.85f })
                            for (const auto rate : { 0.01f, 10.0f })
                                all.push_back ({ sine, stereo, color, feedback, asymmetry, rate });

        return all;
    }

    std::string describe (const Corner& c)
    {
        return std::string (c.sine ? "sine" : "triangle") + (c.stereo ? " stereo" : " mono-LFO") + " colour " + std::to_string (c.color)
               + " feedback " + std::to_string (c.feedback) + " asymmetry " + std::to_string (c.asymmetry) + " rate " + std::to_string (c.rate);
    }

    /** The input through a fresh processor at the corner, the whole output
        through the swept lines; each block's settings go to the per-sample
        flanger, if given, which then takes the same block. */
    template <typename Sample>
    juce::AudioBuffer<Sample> render (const Corner& corner, const juce::AudioBuffer<float>& input,
                                      PerSampleFlanger* perSample, juce::AudioBuffer<double>* perSampleOutput)
    {
        DravolinAudioProcessor processor;
        prepare (processor, sampleRate, juce::AudioChannelSet::stereo(), blockSize);

        setParameter (processor, "FlaSinus", corner.sine ? 1.0f : 0.0f);
        setParameter (processor, "FlaTriangle", corner.sine ? 0.0f : 1.0f);
        setParameter (processor, "FlaStereoMode", corner.stereo ? 1.0f : 0.0f);
        setParameter (processor, "FlaColor", corner.color);
        setParameter (processor, "FlaFeedBack", corner.feedback);
        setParameter (processor, "FlaLfoAsym", corner.asymmetry);
        setParameter (processor, "FlaLfoFreq", corner.rate);
        setParameter (processor, "FlaWetAmount", 1.0f);

        const auto runPerSample = [&] (int start, int length)
        {
            if (perSample == nullptr)
                return;

            const juce::ScopedNoDenormals noDenormals; // as the processor's entry points run
            perSample->takeSettings (processor.engine);

            for (int i = start; i < start + length; ++i)
            {
                auto left = (double) input.getSample (0, i), right = (double) input.getSample (1, i);
                perSample->process (left, right);
                perSampleOutput->setSample (0, i, left);
                perSampleOutput->setSample (1, i, right);
            }
        };

        return renderInBlocks<Sample> (processor, input, [] (int) {}, runPerSample);
    }
}

TEST (DravolinPerSampleAgreement, RunWiseLfoGivesThePerSampleOutputWithinOneInATrillion)
{
    const auto input = fullScaleNoise ((int) (renderSeconds * sampleRate));
    double largestDoubleDifference = 0.0;

    for (const auto& corner : corners())
    {
        PerSampleFlanger perSample;
        juce::AudioBuffer<double> expected (2, input.getNumSamples());
        const auto viaDouble = render<double> (corner, input, &perSample, &expected);
        const auto viaFloat = render<float> (corner, input, nullptr, nullptr);

        const auto d = difference (expected, viaDouble, viaFloat);
        EXPECT_LE (d.largestDouble, tolerance) << describe (corner);
        EXPECT_EQ (d.floatOutside, 0) << describe (corner);
        largestDoubleDifference = std::max (largestDoubleDifference, d.largestDouble);
    }

    recordLargestDifference (largestDoubleDifference);
}
