/*
 * Checks the delay against a second, plain evaluation of its equations and against values worked
 * out by hand. ExpectedDelay holds the shared modulation, glide and feedback and drives two
 * ExpectedSide objects, each with its own line and filters. The processor tests go through
 * parameters and processBlock, while the DelayEngine tests set the engine's members directly and
 * feed it single samples. Both the reference and the engine carry state from sample to sample, so
 * a comparison holds only if both start fresh and receive the same samples in the same order. The
 * last tests feed values that are not finite, or that overflow the filters, and require the echoes
 * to carry on.
 */
#include "AllocationCounter.h"
#include "KestruneAudioProcessor.h"
#include "support/ProcessorDriving.h"
#include "support/ReferenceDsp.h"

#include <gtest/gtest.h>

using namespace kestrune;
using ReferenceDsp::Biquad;

namespace
{
    constexpr double pi = 3.141592653589793;

    // A cubic soft clipper: the input is limited first, because beyond 1.25 the cubic would bend
    // back towards zero. At 1.25 its slope, 1 - 0.639 * 1.5625, is almost 0, so the curve runs
    // into the limit without a visible corner.
    double expectedClip (double filtered)
    {
        const auto c = std::clamp (filtered, -1.25, 1.25);
        return c - 0.213 * c * c * c;
    }

    /** One side of the delay as the equations give it: a line read by
        third-order Lagrange interpolation through the four values around the
        delay, the two filters and the clipper. */
    struct ExpectedSide
    {
        ExpectedSide (double sampleRate)
            : lowPass (Biquad::lowPass (sampleRate, 3000.0, 0.5)),
              highPass (Biquad::highPass (sampleRate, 150.0, 0.5))
        {
        }

        /** The line read before the sample is pushed: the newest sample
            already lies one sample back. */
        double read (double delay) const { return ReferenceDsp::lagrangeRead (pushed, delay - 1.0); }

        double step (double lineInput, double delay)
        {
            // The read has to come before the push, as read takes one off the delay on the
            // assumption that the current sample is not in the line yet.
            const auto r = read (delay);
            pushed.push_back (lineInput);
            auto y = expectedClip (highPass.step (lowPass.step (r)));
            // The clamp turns infinities into ±1.25 but lets NaN through, since comparisons with
            // NaN are false; this test catches that case.
            return std::isfinite (y) ? y : 0.0;
        }

        Biquad lowPass, highPass;
        // Every input since the start, never trimmed, so there is no wrap-around to get wrong.
        std::vector<double> pushed;
    };

    struct Settings
    {
        // Time is in milliseconds, and mix goes from 0 for dry to 1 for wet only. Flutter scales a
        // swing of 4 ms.
        double timeMs, feedback, mix, flutter;
        bool stereo;
    };

    /** The whole delay, sample by sample, from its equations. */
    struct ExpectedDelay
    {
        ExpectedDelay (double rate, Settings s) : sampleRate (rate), settings (s), left (rate), right (rate) {}

        void step (double& inL, double& inR)
        {
            // The phase moves before it is used, so the first sample already sees one increment
            // and not phase 0.
            phase += 2.0 * pi * 0.8 / sampleRate;
            if (phase >= 2.0 * pi)
                phase -= 2.0 * pi;

            const auto lfo = ReferenceDsp::wave (phase, true, 0.3);
            const auto m = lfo * settings.flutter * 4.0;
            // Covers a thousandth of the remaining distance per sample. From 400 ms towards 20 ms
            // the first step is -0.38, giving 399.62.
            smoothed += (settings.timeMs - smoothed) * 0.001;

            const auto tL = smoothed + m;
            // In stereo the flutter pulls the two sides in opposite directions; otherwise both get
            // the same delay.
            const auto tR = settings.stereo ? smoothed - m : smoothed + m;
            // At least one sample, so that the lag left after read has subtracted 1 is never
            // negative.
            const auto dL = std::max (sampleRate / 1000.0 * tL, 1.0);
            const auto dR = std::max (sampleRate / 1000.0 * tR, 1.0);

            double lineL, lineR;

            if (settings.stereo)
            {
                // Ping-pong: only the left input enters the lines, and each line is fed by the
                // other side's echo. The right input is heard in the dry part alone.
                lineL = inL + lastR * settings.feedback;
                lineR = lastL * settings.feedback;
            }
            else
            {
                const auto x = (inL + inR) * 0.5;
                lineL = x + lastL * settings.feedback;
                lineR = x + lastR * settings.feedback;
            }

            // Both line inputs were computed above from the previous sample's echoes. Stepping the
            // left side any earlier would hand the right side a value one sample too new.
            lastL = left.step (lineL, dL);
            lastR = right.step (lineR, dR);

            inL = (1.0 - settings.mix) * inL + lastL * settings.mix;
            inR = (1.0 - settings.mix) * inR + lastR * settings.mix;
        }

        double sampleRate;
        Settings settings;
        ExpectedSide left, right;
        // The glide starts at 400 ms, as the engine's does, and not at the time that was set.
        double phase = 0.0, smoothed = 400.0, lastL = 0.0, lastR = 0.0;
    };

    /** A play head that reports a tempo. */
    struct TempoPlayHead : juce::AudioPlayHead
    {
        double bpm = 120.0;

        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            info.setBpm (bpm);
            return info;
        }
    };

    struct KestruneProcessing : testing::Test
    {
        KestruneAudioProcessor processor;
        juce::MidiBuffer midi;

        // Fixes the layout before preparing. An ASSERT that fails in here leaves only this helper,
        // not the test that called it.
        void prepare (double sampleRate = 48000.0, int blockSize = 512)
        {
            juce::AudioProcessor::BusesLayout stereo;
            stereo.inputBuses.add (juce::AudioChannelSet::stereo());
            stereo.outputBuses.add (juce::AudioChannelSet::stereo());
            ASSERT_TRUE (processor.setBusesLayout (stereo));
            // JUCE stores the rate and block size through this call; prepareToPlay called directly
            // does not record them in the base class.
            processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        // Takes the value in the parameter's own units, such as milliseconds, and normalises it,
        // since hosts set parameters from 0 to 1.
        void set (const juce::String& paramID, float value)
        {
            auto* parameter = processor.valueTreeState.getParameter (paramID);
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
        }

        double stored (const juce::String& paramID)
        {
            return (double) processor.valueTreeState.getRawParameterValue (paramID)->load();
        }

        void apply (const Settings& s)
        {
            set ("DelayTime", (float) s.timeMs);
            set ("DelayFeedBack", (float) s.feedback);
            set ("DelayMixAmount", (float) s.mix);
            set ("DelayFlutter", (float) s.flutter);
            set ("DelayStereo", s.stereo ? 1.0f : 0.0f);
        }

        /** The settings as the parameters hold them. */
        Settings storedSettings()
        {
            // Parameters hold floats, so 0.9 comes back as about 0.89999998. A reference built
            // from the original doubles would drift past a tolerance of 1e-9.
            return { stored ("DelayTime"), stored ("DelayFeedBack"), stored ("DelayMixAmount"), stored ("DelayFlutter"),
                     stored ("DelayStereo") > 0.5 };
        }

        // Processes in place, as each block only refers to the samples of audio. The last block
        // may be shorter: 4096 samples in blocks of 333 give twelve full ones and one of 100.
        template <typename Sample>
        void render (juce::AudioBuffer<Sample>& audio, int blockSize)
        {
            for (int start = 0; start < audio.getNumSamples(); start += blockSize)
            {
                const auto length = std::min (blockSize, audio.getNumSamples() - start);
                juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
                processor.processBlock (block, midi);
            }
        }
    };

    juce::AudioBuffer<double> noise (int channels, int samples)
    {
        return ProcessorDriving::noise (channels, samples, 3, 0.8);
    }

    DelayEngine preparedEngine (double sampleRate = 48000.0)
    {
        DelayEngine engine;
        engine.prepare ({ sampleRate, 8192, 2 });
        return engine;
    }

    // The first output of a resting biquad is b0 times its input, so this product is what the
    // first sample of an impulse becomes after both filters.
    const double passGain = Biquad::lowPass (48000.0, 3000.0, 0.5).b0 * Biquad::highPass (48000.0, 150.0, 0.5).b0;
}

TEST_F (KestruneProcessing, MixZeroGivesTheInputExactly)
{
    prepare();
    // High feedback and full flutter keep the wet path busy, so an exact match shows that nothing
    // of it leaks into the output.
    apply ({ 20.0, 0.95, 0.0, 1.0, true });

    const auto input = noise (2, 4096);
    auto doubles = input;
    render (doubles, 512);

    juce::AudioBuffer<float> floats (2, 4096);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 4096; ++i)
            floats.setSample (c, i, (float) input.getSample (c, i));
    auto floatInput = floats;
    // The processor is not reset in between, so echoes of the first run are still circulating
    // while the float path is checked.
    render (floats, 333);

    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 4096; ++i)
        {
            ASSERT_EQ (doubles.getSample (c, i), input.getSample (c, i)) << c << ":" << i;
            ASSERT_EQ (floats.getSample (c, i), floatInput.getSample (c, i)) << c << ":" << i;
        }
}

class KestruneRender : public KestruneProcessing, public testing::WithParamInterface<Settings>
{
};

TEST_P (KestruneRender, FollowsTheEquationsSampleBySample)
{
    prepare();
    apply (GetParam());
    ExpectedDelay expected (48000.0, storedSettings());

    // Half a second is enough for the glide to finish, as 0.999 to the power 24000 is about 4e-11,
    // and for echoes to feed back many times.
    auto audio = noise (2, 24000);
    auto reference = audio;
    render (audio, 512);

    for (int i = 0; i < reference.getNumSamples(); ++i)
    {
        auto l = reference.getSample (0, i);
        auto r = reference.getSample (1, i);
        expected.step (l, r);
        ASSERT_NEAR (audio.getSample (0, i), l, 1.0e-9) << "left, sample " << i;
        ASSERT_NEAR (audio.getSample (1, i), r, 1.0e-9) << "right, sample " << i;
    }
}

// One row for each feedback routing: crossed with opposite flutter, and straight with common
// flutter.
INSTANTIATE_TEST_SUITE_P (Settings, KestruneRender, testing::Values (
    Settings { 20.0, 0.9, 0.7, 1.0, true },
    Settings { 35.0, 0.6, 0.4, 0.5, false }));

TEST (DelayEngine, PingPongSendsAnImpulseLeftThenRightThenLeft)
{
    auto engine = preparedEngine();
    engine.stereo = true;
    engine.feedback = 0.5;
    engine.mix = 1.0;
    engine.flutterDepth = 0.0;
    // No target time is set, so the engine stays at its starting 400 ms and the echo positions are
    // whole samples.
    const int delay = 19200; // 400 ms

    std::vector<double> left, right;
    for (int i = 0; i < 3 * delay + 10; ++i)
    {
        double l = i == 0 ? 1.0 : 0.0, r = 0.0;
        engine.processStereoSample (l, r);
        left.push_back (l);
        right.push_back (r);
    }

    for (int i = 0; i < delay; ++i)
        ASSERT_EQ (left[(size_t) i], 0.0) << i;
    // The left echo at 19200 enters the right line at 19201 and comes out at 38401, so the right
    // side is silent up to and including 38400.
    for (int i = 0; i < 2 * delay + 1; ++i)
        ASSERT_EQ (right[(size_t) i], 0.0) << i;

    const auto first = expectedClip (passGain);
    EXPECT_NEAR (left[(size_t) delay], first, 1.0e-15);

    // Each side echoes the other's previous sample: one sample more per pass.
    const auto second = expectedClip (passGain * 0.5 * first);
    EXPECT_NEAR (right[(size_t) (2 * delay + 1)], second, 1.0e-12);
    EXPECT_NEAR (left[(size_t) (3 * delay + 2)], expectedClip (passGain * 0.5 * second), 1.0e-12);
}

TEST (DelayEngine, StraightFeedbackEchoesTheAverageOnBothSides)
{
    auto engine = preparedEngine();
    engine.stereo = false;
    engine.feedback = 0.5;
    engine.mix = 1.0;
    engine.flutterDepth = 0.0;
    const int delay = 19200;

    std::vector<double> left, right;
    for (int i = 0; i < 2 * delay + 10; ++i)
    {
        double l = i == 0 ? 1.0 : 0.0, r = 0.0;
        engine.processStereoSample (l, r);
        left.push_back (l);
        right.push_back (r);
    }

    EXPECT_EQ (left, right);
    EXPECT_EQ (left[(size_t) delay - 1], 0.0);

    // Only the left input carries the impulse, so the average that enters both lines is 0.5.
    const auto first = expectedClip (passGain * 0.5);
    EXPECT_NEAR (left[(size_t) delay], first, 1.0e-15);
    // The echo re-enters the lines one sample after it is heard, hence the extra 1. By then the
    // filters' response to the first echo has died away.
    EXPECT_NEAR (left[(size_t) (2 * delay + 1)], expectedClip (passGain * 0.5 * first), 1.0e-12);
}

TEST (DelayEngine, TimeGlidesAboutSixtyThreePercentIn1000Samples)
{
    auto engine = preparedEngine();
    engine.targetDelayMs = 1500.0;

    for (int i = 0; i < 1000; ++i)
    {
        double l = 0.0, r = 0.0;
        engine.processStereoSample (l, r);
    }

    // The share of the 1100 ms between 400 and 1500 that has been covered. It is about 0.6323,
    // which puts the delay near 1095.5 ms.
    const auto reached = (engine.smoothedDelayMs - 400.0) / 1100.0;
    EXPECT_NEAR (reached, 1.0 - std::pow (0.999, 1000.0), 1.0e-12);
    EXPECT_NEAR (reached, 0.632, 0.001);
}

TEST (DelayEngine, FlutterRunsAtPointEightHertzBentByPointThree)
{
    for (const auto rate : { 8000.0, 48000.0, 384000.0 })
    {
        auto engine = preparedEngine (rate);
        EXPECT_EQ (engine.lfo.frequency, 0.8);
        EXPECT_EQ (engine.lfo.asymmetry, 0.3);
        // The increment is 2 * pi * 0.8 radians per second divided by the rate.
        EXPECT_DOUBLE_EQ (engine.lfo.increment, 5.026548245743669 / rate);

        // One full cycle, 1.25 s, brings the phase back to where it started.
        for (int i = 0; i < (int) (1.25 * rate); ++i)
        {
            double l = 0.0, r = 0.0;
            engine.processStereoSample (l, r);
        }

        // Rounding may leave the phase just short of a full turn instead of just past 0, so the
        // distance to the nearer end is measured.
        const auto phase = std::min (engine.lfo.phase, 2.0 * pi - engine.lfo.phase);
        EXPECT_NEAR (phase, 0.0, 1.0e-6) << rate;
    }
}

TEST (DelayEngine, ClipperIsBoundedAtPoint833984375)
{
    struct Case { double in, out; };

    // 2.0 and 1.25 must give the same result, 1.25 - 0.213 * 1.953125, since everything beyond
    // 1.25 is clamped.
    for (const auto& c : { Case { 2.0, 0.833984375 }, Case { -2.0, -0.833984375 }, Case { 1.25, 0.833984375 },
                           Case { 0.5, 0.5 - 0.213 * 0.125 }, Case { 0.0, 0.0 } })
        EXPECT_DOUBLE_EQ (DelayEngine::softClip (c.in), c.out) << c.in;
}

TEST_F (KestruneProcessing, SyncedTimeFollowsTheHostTempo)
{
    TempoPlayHead head;
    prepare();
    set ("DelaySync", 1.0f);

    struct Case { double bpm; const char* division; double expectedMs; };

    // A dotted eighth at 90 bpm is 60000 / 90 * 0.75 = 500 ms. A whole note at 60 bpm would last
    // 4000 ms and is held at 1500, which is also the result for a tempo of 0.
    for (const auto& c : { Case { 120.0, "1/4", 500.0 }, Case { 60.0, "1/1", 1500.0 }, Case { 0.0, "1/4", 1500.0 },
                           Case { 120.0, "1/16", 125.0 }, Case { 90.0, "1/8D", 500.0 } })
    {
        head.bpm = c.bpm;
        processor.setPlayHead (&head);
        auto* synced = processor.valueTreeState.getParameter ("DelayTimeSynced");
        synced->setValueNotifyingHost (synced->getValueForText (c.division));

        juce::AudioBuffer<double> block (2, 64);
        block.clear();
        processor.processBlock (block, midi);
        EXPECT_DOUBLE_EQ (processor.engine.targetDelayMs, c.expectedMs) << c.bpm << " bpm, " << c.division;
    }

    processor.setPlayHead (nullptr);
    juce::AudioBuffer<double> block (2, 64);
    processor.processBlock (block, midi);
    // The last play head reported 90 bpm, so 120 here is a fallback and not a leftover.
    EXPECT_EQ (processor.bpm, 120.0);

    // With sync off the time must come from DelayTime again, not from the synced division that is
    // still set.
    set ("DelaySync", 0.0f);
    set ("DelayTime", 321.0f);
    processor.processBlock (block, midi);
    EXPECT_DOUBLE_EQ (processor.engine.targetDelayMs, 321.0);
}

TEST_F (KestruneProcessing, AMonoBufferGetsTheAverageOfBothSides)
{
    KestruneAudioProcessor stereoTwin;
    prepare();
    apply ({ 30.0, 0.7, 0.6, 0.8, true });

    juce::AudioProcessor::BusesLayout stereo;
    stereo.inputBuses.add (juce::AudioChannelSet::stereo());
    stereo.outputBuses.add (juce::AudioChannelSet::stereo());
    ASSERT_TRUE (stereoTwin.setBusesLayout (stereo));
    stereoTwin.prepareToPlay (48000.0, 512);
    // Copies the normalised values, so both processors hold exactly the same settings and the
    // outputs can be compared with ASSERT_EQ.
    for (auto* parameter : processor.getParameters())
        stereoTwin.getParameters()[parameter->getParameterIndex()]->setValueNotifyingHost (parameter->getValue());

    auto mono = noise (1, 6000);
    juce::AudioBuffer<double> both (2, 6000);
    // The twin hears the mono signal on both sides, and the average of its two outputs is what the
    // mono buffer must contain.
    both.copyFrom (0, 0, mono, 0, 0, 6000);
    both.copyFrom (1, 0, mono, 0, 0, 6000);

    render (mono, 512);
    stereoTwin.processBlock (both, midi);

    for (int i = 0; i < 6000; ++i)
        ASSERT_EQ (mono.getSample (0, i), (both.getSample (1, i) + both.getSample (0, i)) * 0.5) << i;
}

//==============================================================================
// Samples that are not finite, at every rate and block size the host may use.

struct BadInputCase
{
    double sampleRate;
    int blockSize;
    bool stereo;
};

class KestruneBadInput : public KestruneProcessing, public testing::WithParamInterface<BadInputCase>
{
};

TEST_P (KestruneBadInput, TheWetPathSoundsAgainOnceTheBadSamplesHavePassed)
{
    const auto c = GetParam();
    KestruneAudioProcessor twin;

    for (auto* p : { &processor, &twin })
    {
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());
        ASSERT_TRUE (p->setBusesLayout (stereo));
        p->prepareToPlay (c.sampleRate, c.blockSize);
    }

    // With mix at 1 the output is the wet path alone, so the dry input cannot hide an echo that
    // has stopped.
    apply ({ 20.0, 0.9, 1.0, 1.0, c.stereo });
    for (auto* parameter : processor.getParameters())
        twin.getParameters()[parameter->getParameterIndex()]->setValueNotifyingHost (parameter->getValue());

    // Half a second with bad samples once the echoes have started; the twin
    // hears silence in their places.
    const auto length = (int) (0.5 * c.sampleRate);
    // At 8000 Hz the run is 4000 samples long and the bad ones lie at 2000, 2001 and 2200.
    const int first = length / 2;
    auto bad = noise (2, length);
    auto silenced = bad;
    const std::vector<std::pair<int, double>> badSamples {
        { first, std::numeric_limits<double>::quiet_NaN() },
        { first + 1, std::numeric_limits<double>::infinity() },
        { first + 200, -std::numeric_limits<double>::infinity() },
    };

    for (const auto& [index, value] : badSamples)
        for (int side = 0; side < 2; ++side)
        {
            bad.setSample (side, index, value);
            silenced.setSample (side, index, 0.0);
        }

    const AllocationCounter counter;
    render (bad, c.blockSize);
    // Read before the twin runs, so that the count covers only the render above.
    EXPECT_EQ (counter.allocations(), 0u);

    for (int start = 0; start < length; start += c.blockSize)
    {
        juce::AudioBuffer<double> block (silenced.getArrayOfWritePointers(), 2, start, std::min (c.blockSize, length - start));
        twin.processBlock (block, midi);
    }

    int sounding = 0;

    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < length; ++i)
        {
            // The two inputs differ at these three places, so the outputs are compared everywhere
            // else.
            const bool isBad = i == first || i == first + 1 || i == first + 200;

            if (isBad)
                continue;

            ASSERT_EQ (bad.getSample (side, i), silenced.getSample (side, i)) << "side " << side << ", sample " << i;
            sounding += i > first && bad.getSample (side, i) != 0.0 ? 1 : 0;
        }

    // One side alone cannot reach this count. At 8000 Hz it could add at most 1997 samples, while
    // more than 2000 are required.
    EXPECT_GT (sounding, length - first); // both sides echo on after the bad samples
}

// The rows mix both routings with block sizes from a single sample to 8192, the latter leaving a
// last block of 7616.
INSTANTIATE_TEST_SUITE_P (RatesAndBlocks, KestruneBadInput, testing::Values (
    BadInputCase { 8000.0, 1, true },
    BadInputCase { 8000.0, 37, false },
    BadInputCase { 44100.0, 512, true },
    BadInputCase { 48000.0, 8192, false },
    BadInputCase { 384000.0, 4096, true },
    BadInputCase { 384000.0, 100, false }));

TEST (DelayEngine, FiltersLeftNotANumberAreClearedAndTheWetPathResumes)
{
    // Finite but huge samples overflow the filters: the side's wet sample is
    // then 0 and its filters start again from silence.
    auto engine = preparedEngine();
    engine.mix = 1.0;
    engine.feedback = 0.0;
    engine.flutterDepth = 0.0;
    // Setting the smoothed time along with the target skips the glide, so the delay is 720 samples
    // from the start.
    engine.targetDelayMs = engine.smoothedDelayMs = 15.0; // 720 samples

    for (int i = 0; i < 4000; ++i)
    {
        // Three huge samples, then silence until the filters have met them at about 720, and a
        // sine from 1000 to show that sound returns.
        double l = i < 3 ? std::numeric_limits<double>::max() : (i < 1000 ? 0.0 : 0.5 * std::sin (0.05 * i)), r = 0.0;
        engine.processStereoSample (l, r);
        ASSERT_TRUE (std::isfinite (l)) << i;

        // The sine first comes out at about 1720, so by 2000 the wet path must be sounding again.
        if (i > 2000)
        {
            ASSERT_NE (l, 0.0) << i;
        }
    }
}
