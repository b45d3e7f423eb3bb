#include "KestruneAudioProcessor.h"
#include "support/PerSampleAgreement.h"

#include <gtest/gtest.h>

using namespace kestrune;
using namespace PerSampleAgreement;
using namespace ProcessorDriving;

// The processor computes its flutter and glide a run of samples at a time,
// the flutter by polynomials. Here it is held against the delay in its
// per-sample form: the flutter stepped and read through sineValue once per
// sample frame, the glide, the same JUCE lines and filters, the clipper and
// the feedback. Ten seconds at the corners of the parameter space, with a
// time change halfway in some, through both entry points, must agree within
// 1e-11 of full scale: a delay of a second and more is a double resolved only
// to about 1e-11 samples, so a flutter value off in its last place now and
// then rounds it the other way, which the output shows at a few 1e-12.
namespace
{
    constexpr double twoPi = 6.283185307179586;
    constexpr double sampleRate = 48000.0;
    constexpr double renderSeconds = 10.0;
    constexpr double delayTolerance = 1e-11;

    struct PerSampleDelay
    {
        explicit PerSampleDelay (double initialDelayMs)
            : smoothedMs (initialDelayMs)
        {
            using Coefficients = juce::dsp::IIR::Coefficients<double>;
            const auto lowPass = Coefficients::makeLowPass (sampleRate, 3000.0, 0.5);
            const auto highPass = Coefficients::makeHighPass (sampleRate, 150.0, 0.5);

            for (size_t side = 0; side < 2; ++side)
            {
                lines[side].setMaximumDelayInSamples ((int) (5.0 * sampleRate));
                lines[side].prepare ({ sampleRate, 512, 1 });
                lowPasses[side].coefficients = lowPass;
                highPasses[side].coefficients = highPass;
            }

            flutter.increment = twoPi * 0.8 / sampleRate;
            flutter.asymmetry = 0.3;
        }

        /** The settings the processor's per-block update gave its engine. */
        void takeSettings (const DelayEngine& engine)
        {
            targetMs = engine.targetDelayMs;
            feedback = engine.feedback;
            mix = engine.mix;
            depth = engine.flutterDepth;
            stereo = engine.stereo;
        }

        void process (double& left, double& right)
        {
            flutter.phase += flutter.increment;

            if (flutter.phase >= twoPi)
                flutter.phase -= twoPi;

            const auto flutterMs = flutter.sineValue (0.0) * (depth * 4.0);
            smoothedMs += (targetMs - smoothedMs) * 0.001;

            const auto leftMs = smoothedMs + flutterMs;
            const auto rightMs = stereo ? smoothedMs - flutterMs : smoothedMs + flutterMs;

            double leftInput, rightInput;

            if (stereo)
            {
                leftInput = left + last[1] * feedback;
                rightInput = last[0] * feedback;
            }
            else
            {
                const auto mono = (left + right) * 0.5;
                leftInput = mono + last[0] * feedback;
                rightInput = mono + last[1] * feedback;
            }

            const auto wetLeft = wetSample (0, leftInput, std::max (sampleRate / 1000.0 * leftMs, 1.0));
            const auto wetRight = wetSample (1, rightInput, std::max (sampleRate / 1000.0 * rightMs, 1.0));
            left = (1.0 - mix) * left + wetLeft * mix;
            right = (1.0 - mix) * right + wetRight * mix;
        }

        double wetSample (size_t side, double lineInput, double delay)
        {
            const auto read = lines[side].popSample (0, delay);
            lines[side].pushSample (0, lineInput);
            const auto clipped = juce::jlimit (-1.25, 1.25, highPasses[side].processSample (lowPasses[side].processSample (read)));
            last[side] = clipped - ((clipped * 0.213) * clipped) * clipped;
            return last[side];
        }

        JuceLagrangeLine lines[2];
        juce::dsp::IIR::Filter<double> lowPasses[2], highPasses[2];
        double last[2] = {};
        AsymmetricLfo flutter;
        double smoothedMs, targetMs = 0.0, feedback = 0.0, mix = 0.0, depth = 0.0;
        bool stereo = true;
    };

    enum class Time
    {
        shortest,
        longest,
        synced,
        shortestThenLongest
    };

    struct Corner
    {
        bool stereo;
        float flutter, feedback;
        Time time;
    };

    std::vector<Corner> corners()
    {
        std::vector<Corner> all;

        for (const auto stereo : { true, false })
            for (const auto flutter : { 0.0f, 1.0f })
                for (const auto feedback : { 0.0f, 0.9f })
                    for (const auto time : { Time::shortest, Time::longest, Time::synced, Time::shortestThenLongest })
                        all.push_back ({ stereo, flutter, feedback, time });

        return all;
    }

    std::string describe (const Corner& c)
    {
        static const char* const times[] { "shortest", "longest", "synced 1/4", "shortest then longest" };
        return std::string (c.stereo ? "ping-pong" : "straight") + " flutter " + std::to_string (c.flutter) + " feedback "
               + std::to_string (c.feedback) + " time " + times[(int) c.time];
    }

    /** The input through a fresh processor at the corner, the whole output
        wet; each block's settings go to the per-sample delay, if given, which
        then takes the same block. */
    template <typename Sample>
    juce::AudioBuffer<Sample> render (const Corner& corner, const juce::AudioBuffer<float>& input,
                                      std::unique_ptr<PerSampleDelay>* perSample, juce::AudioBuffer<double>* perSampleOutput)
    {
        KestruneAudioProcessor processor;
        prepare (processor, sampleRate, juce::AudioChannelSet::stereo(), blockSize);

        if (perSample != nullptr)
            *perSample = std::make_unique<PerSampleDelay> (processor.engine.smoothedDelayMs);

        setParameter (processor, "DelayStereo", corner.stereo ? 1.0f : 0.0f);
        setParameter (processor, "DelayFlutter", corner.flutter);
        setParameter (processor, "DelayFeedBack", corner.feedback);
        setParameter (processor, "DelayMixAmount", 1.0f);
        setParameter (processor, "DelaySync", corner.time == Time::synced ? 1.0f : 0.0f);
        setParameter (processor, "DelayTimeSynced", 2.0f); // 1/4: 500 ms at the 120 bpm of no host
        setParameter (processor, "DelayTime", corner.time == Time::longest ? 1500.0f : 15.0f);

        const auto halfway = input.getNumSamples() / 2;
        const auto changeTime = [&] (int start)
        {
            if (corner.time == Time::shortestThenLongest && start == halfway)
                setParameter (processor, "DelayTime", 1500.0f);
        };

        const auto runPerSample = [&] (int start, int length)
        {
            if (perSample == nullptr)
                return;

            const juce::ScopedNoDenormals noDenormals; // as the processor's entry points run
            auto& delay = **perSample;
            delay.takeSettings (processor.engine);

            for (int i = start; i < start + length; ++i)
            {
                auto left = (double) input.getSample (0, i), right = (double) input.getSample (1, i);
                delay.process (left, right);
                perSampleOutput->setSample (0, i, left);
                perSampleOutput->setSample (1, i, right);
            }
        };

        return renderInBlocks<Sample> (processor, input, changeTime, runPerSample);
    }
}

TEST (KestrunePerSampleAgreement, RunWiseFlutterAndGlideGiveThePerSampleOutputWithinOneInATrillion)
{
    const auto input = fullScaleNoise ((int) (renderSeconds * sampleRate));
    ASSERT_EQ (input.getNumSamples() / 2 % blockSize, 0); // the time changes at the start of a block
    double largestDoubleDifference = 0.0;

    for (const auto& corner : corners())
    {
        std::unique_ptr<PerSampleDelay> perSample;
        juce::AudioBuffer<double> expected (2, input.getNumSamples());
        const auto viaDouble = render<double> (corner, input, &perSample, &expected);
        const auto viaFloat = render<float> (corner, input, nullptr, nullptr);

        const auto d = difference (expected, viaDouble, viaFloat, delayTolerance);
        EXPECT_LE (d.largestDouble, delayTolerance) << describe (corner);
        EXPECT_EQ (d.floatOutside, 0) << describe (corner);
        largestDoubleDifference = std::max (largestDoubleDifference, d.largestDouble);
    }

    recordLargestDifference (largestDoubleDifference);
}
