/*
 * Checks the resonator bank against two independent models: the equations of ReferenceResonator,
 * within rounding, and three JUCE band-passes, bit for bit. Further tests cover the curves and the
 * row lookup, the extremes of gain and mix, pattern changes while the bands ring, and input that
 * is not finite. Most tests prepare the bank, choose a row, set gains and mix, then run seeded
 * noise through it, so every run sees the same samples.
 */
#include "ReferenceResonator.h"
#include "ResonatorBank.h"
#include "support/EngineDriving.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace corvessa;
using namespace ReferenceModel;
using namespace EngineDriving;

namespace
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();

    /** One sample through the bank, as a block of one. */
    double step (ResonatorBank& bank, double input)
    {
        // The bank works in place, so the by-value parameter serves as both input and output
        // buffer.
        bank.process (&input, 1);
        return input;
    }

    void setRow (ResonatorBank& bank, int row)
    {
        const auto& f = ResonatorBank::formantPatterns[(size_t) row];
        bank.setBandFrequencies (f[0], f[1], f[2]);
    }

    // Starts each test from a bank prepared at 48 kHz. Tests that need another rate call prepare
    // again, which also puts the bands, gains and mix back to their defaults, so settings have to
    // follow it.
    struct PreparedBank : testing::Test
    {
        ResonatorBank bank;

        void SetUp() override { bank.prepare (48000.0, 8192); }

        /** Runs blocks of blockSize through the bank as the processor does. */
        std::vector<double> render (std::vector<double> samples, size_t blockSize)
        {
            for (size_t start = 0; start < samples.size(); start += blockSize)
            {
                // The last block may be shorter: 100 samples in blocks of 64 run as 64 and 36. The
                // clearing follows each block, so a band spoiled in one block starts the next with
                // usable states.
                bank.process (samples.data() + start, (int) std::min (blockSize, samples.size() - start));
                bank.clearNonFiniteBands();
            }

            return samples;
        }
    };
}

TEST (ResonatorBankCurves, ResonanceAndLowWeightAtTheirAnchorFrequencies)
{
    struct Case { double frequency, resonance, lowWeight; };

    // The resonances are rounded to four decimals, which is why their tolerance is 5e-5: 250 Hz
    // gives 2 + 3 * 50 / 2800 = 2.05357. The low weights are exact decimals and get a much tighter
    // one.
    for (const auto& c : std::initializer_list<Case> {
             { 200.0, 2.0, 0.4 },
             { 250.0, 2.0536, 0.4 },
             { 500.0, 2.3214, 0.7 },
             { 750.0, 2.5893, 1.0 },
             { 1450.0, 3.3393, 1.0 },
             { 2600.0, 4.5714, 1.0 },
             { 3000.0, 5.0, 1.0 },
         })
    {
        EXPECT_NEAR (ResonatorBank::resonanceFor (c.frequency), c.resonance, 5e-5) << c.frequency;
        EXPECT_NEAR (ResonatorBank::lowBandWeightFor (c.frequency), c.lowWeight, 1e-12) << c.frequency;
    }
}

TEST (ResonatorBankCurves, EveryPatternRowHasItsLowWeightAndResonances)
{
    // One weight per pattern row, 13 in all, so a row added to the table needs an entry here or
    // the loop reads past the end. A weight of 0.82 corresponds to a low band at 600 Hz.
    const double lowWeights[] = { 0.4, 0.58, 0.82, 1.0, 0.4, 0.76, 0.52, 0.7, 0.46, 0.52, 0.7, 0.94, 1.0 };
    // No audio runs in this test, so the bank needs no prepare; only its settings are read back.
    ResonatorBank bank;

    for (int row = 0; row <= ResonatorBank::lastPatternRow; ++row)
    {
        const auto& f = ResonatorBank::formantPatterns[(size_t) row];
        EXPECT_NEAR (ResonatorBank::lowBandWeightFor (f[0]), lowWeights[row], 1e-12) << "row " << row;

        setRow (bank, row);

        for (size_t band = 0; band < 3; ++band)
        {
            // The cutoff must come back exactly as it was set, whereas the resonance is worked out
            // by a separate formula and may differ in the last bits.
            EXPECT_EQ (bank.bands[band].getCutoffFrequency(), f[band]) << "row " << row << ", band " << band;
            EXPECT_DOUBLE_EQ (bank.bands[band].getResonance(), expectedResonance (f[band])) << "row " << row << ", band " << band;
        }
    }
}

TEST (ResonatorBankPattern, OnlyTheIntegerPartSelectsARowWithinTheTable)
{
    struct Case { double value; int row; };

    // The fraction is dropped, not rounded, so 3.999 still selects row 3. Values past either end
    // take the end row, and a NaN takes row 0. The limiting has to come before the conversion to
    // an integer, because converting a NaN or an out-of-range double is undefined in C++.
    for (const auto& c : std::initializer_list<Case> {
             { 0.0, 0 }, { 0.999, 0 }, { 3.0, 3 }, { 3.544, 3 }, { 3.999, 3 }, { 4.0, 4 }, { 8.286, 8 },
             { 12.0, 12 }, { 12.5, 12 }, { 40.0, 12 }, { -0.5, 0 }, { -3.0, 0 }, { notANumber, 0 }, { infinity, 12 },
             { -infinity, 0 },
         })
        EXPECT_EQ (ResonatorBank::patternRow (c.value), c.row) << c.value;
}

TEST_F (PreparedBank, PrepareTunesTheDefaultBands)
{
    // Every setting is moved off its default and one sample is run to fill the filter states, so
    // the checks below can pass only if prepare resets them all.
    setRow (bank, 0);
    bank.bandGains = { 0.2, 0.3, 0.4 };
    bank.dryWet = 0.9;
    step (bank, 0.7);

    bank.prepare (44100.0, 8192);

    const double centres[] = { 750.0, 1450.0, 2600.0 };
    const double resonances[] = { 2.5893, 3.3393, 4.5714 };

    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ (bank.bands[i].getType(), juce::dsp::StateVariableTPTFilterType::bandpass);
        EXPECT_EQ (bank.bands[i].getCutoffFrequency(), centres[i]);
        EXPECT_NEAR (bank.bands[i].getResonance(), resonances[i], 5e-5);
        EXPECT_EQ (bank.bandGains[i], 1.0);
    }

    EXPECT_EQ (bank.dryWet, 0.5);
    EXPECT_EQ (ResonatorBank::lowBandWeightFor (bank.bands[0].getCutoffFrequency()), 1.0);
    // With cleared states a zero input gives exactly zero; any leftover ringing would show here.
    EXPECT_EQ (step (bank, 0.0), 0.0); // the states were cleared
}

TEST_F (PreparedBank, FollowsTheEquationsSampleBySample)
{
    struct Case { double sampleRate; int row; double gains[3]; double dryWet; };

    for (const auto& c : std::initializer_list<Case> {
             { 48000.0, 3, { 1.0, 1.0, 1.0 }, 0.5 },
             { 48000.0, 0, { 1.7, 0.3, 0.9 }, 1.0 },
             { 44100.0, 8, { 0.0, 1.55, 0.37 }, 0.84 },
             { 8000.0, 0, { 2.0, 2.0, 2.0 }, 0.7 },
             { 384000.0, 11, { 0.5, 1.2, 2.0 }, 0.25 },
             { 96000.0, 11, { 0.5, 1.2, 2.0 }, 0.25 }, // the same row at a new rate
         })
    {
        // Preparing comes first because it would overwrite the row, gains and mix set after it.
        bank.prepare (c.sampleRate, 8192);
        setRow (bank, c.row);
        bank.bandGains = { c.gains[0], c.gains[1], c.gains[2] };
        bank.dryWet = c.dryWet;

        ReferenceResonator reference (c.sampleRate);
        reference.setRow (c.row);
        std::copy (std::begin (c.gains), std::end (c.gains), reference.gains);
        reference.dryWet = c.dryWet;

        double largestWet = 0.0;

        for (const auto sample : noise (4000, 11))
        {
            const auto expected = reference.process (sample);
            // The two sides order their arithmetic differently, so they agree only to within
            // rounding.
            ASSERT_NEAR (step (bank, sample), expected, 1e-12) << c.sampleRate << " Hz, row " << c.row;
            // Taking the dry share away leaves the wet part alone. Without this a pair of silent
            // resonators would also match.
            largestWet = std::max (largestWet, std::abs (expected - (1.0 - c.dryWet) * sample));
        }

        EXPECT_GT (largestWet, 0.1); // the bands really ring
    }
}

TEST_F (PreparedBank, GivesWhatJucesStateVariableBandPassesGiveBitForBit)
{
    // The bank runs its bands side by side; each must still be JUCE's filter,
    // in every block size and across a change of pattern, which keeps the
    // states.
    using JuceBand = juce::dsp::StateVariableTPTFilter<double>;
    // The block sizes include 1 and 37, so the change of row and the end of the input are met at
    // different offsets.
    struct Case { double sampleRate; int row, laterRow; size_t blockSize; double gains[3]; double dryWet; };

    for (const auto& c : std::initializer_list<Case> {
             { 48000.0, 3, 8, 512, { 1.0, 1.0, 1.0 }, 0.5 },
             { 44100.0, 0, 12, 1, { 1.7, 0.3, 0.9 }, 1.0 },
             { 8000.0, 8, 0, 37, { 0.0, 1.55, 0.37 }, 0.84 },
             { 384000.0, 11, 4, 4096, { 0.5, 1.2, 2.0 }, 0.25 },
         })
    {
        bank.prepare (c.sampleRate, 8192);
        setRow (bank, c.row);
        bank.bandGains = { c.gains[0], c.gains[1], c.gains[2] };
        bank.dryWet = c.dryWet;

        std::array<JuceBand, 3> juceBands;
        const auto tune = [&] (int row)
        {
            for (size_t b = 0; b < 3; ++b)
            {
                const auto centre = ResonatorBank::formantPatterns[(size_t) row][b];
                juceBands[b].setCutoffFrequency (centre);
                juceBands[b].setResonance (ResonatorBank::resonanceFor (centre));
            }
        };

        for (auto& band : juceBands)
        {
            band.prepare ({ c.sampleRate, 8192, 1 });
            band.setType (juce::dsp::StateVariableTPTFilterType::bandpass);
        }

        tune (c.row);
        const auto input = noise (6000, 17);
        // Integer division finds the first block start after sample 3000: blocks of 512 give (5 +
        // 1) * 512 = 3072, and blocks of 4096 give 4096. Both loops must switch at this same
        // sample.
        const auto changeAt = (3000 / c.blockSize + 1) * c.blockSize; // the start of a block
        auto expected = input;

        for (size_t i = 0; i < expected.size(); ++i)
        {
            if (i == changeAt)
                tune (c.laterRow);

            // The low gain is multiplied by its weight before it meets the sample. Floating-point
            // products depend on their grouping, so another order could change the last bit and
            // fail the exact comparison. Reading the weight from the current cutoff makes it
            // follow the change of row at once.
            const auto lowGain = c.gains[0] * ResonatorBank::lowBandWeightFor (juceBands[0].getCutoffFrequency());
            const auto resonated = juceBands[0].processSample (0, input[i]) * lowGain + juceBands[1].processSample (0, input[i]) * c.gains[1]
                                 + juceBands[2].processSample (0, input[i]) * c.gains[2];
            expected[i] = (1.0 - c.dryWet) * input[i] + c.dryWet * resonated;
        }

        auto actual = input;

        for (size_t start = 0; start < actual.size(); start += c.blockSize)
        {
            // The switch point is a multiple of the block size, so some block always starts
            // exactly on it.
            if (start == changeAt)
                setRow (bank, c.laterRow);

            bank.process (actual.data() + start, (int) std::min (c.blockSize, actual.size() - start));
        }

        for (size_t i = 0; i < actual.size(); ++i)
            ASSERT_EQ (actual[i], expected[i]) << c.sampleRate << " Hz, row " << c.row << ", sample " << i;
    }
}

TEST_F (PreparedBank, DryWetZeroGivesTheInputExactly)
{
    setRow (bank, 5);
    bank.bandGains = { 2.0, 2.0, 2.0 };
    // The mix becomes 1 * s + 0 * r, which returns the input unchanged as long as the bands stay
    // finite, even at full gain.
    bank.dryWet = 0.0;

    for (const auto sample : noise (4800, 3))
        ASSERT_EQ (step (bank, sample), sample);
}

TEST_F (PreparedBank, AllGainsZeroFullyWetIsSilence)
{
    bank.bandGains = { 0.0, 0.0, 0.0 };
    // Both terms of the mix are now products with zero, so the result is exact and needs no
    // tolerance.
    bank.dryWet = 1.0;

    for (const auto sample : noise (4800, 4))
        ASSERT_EQ (step (bank, sample), 0.0);
}

TEST_F (PreparedBank, APatternChangeKeepsTheBandsRinging)
{
    // The bank and the reference both start on row 3, so only the mix has to be set on each.
    bank.dryWet = 1.0;
    ReferenceResonator reference (48000.0);
    reference.dryWet = 1.0;

    for (const auto sample : noise (2000, 5))
        ASSERT_NEAR (step (bank, sample), reference.process (sample), 1e-12);

    // Silence after the change: whatever comes out is the old ringing, heard
    // through the new pattern's bands.
    setRow (bank, 8);
    reference.setRow (8);
    const auto first = step (bank, 0.0);
    EXPECT_NEAR (first, reference.process (0.0), 1e-12);
    EXPECT_GT (std::abs (first), 1e-3);

    // Counting starts at 1 because the first silent sample was used above.
    for (int i = 1; i < 500; ++i)
        ASSERT_NEAR (step (bank, 0.0), reference.process (0.0), 1e-12) << i;
}

TEST_F (PreparedBank, RecoversFromNonFiniteInputWithinOneBlockChangingNoFiniteResult)
{
    constexpr size_t blockSize = 64;

    for (const auto bad : { notANumber, infinity, -infinity })
    {
        for (const auto badAt : { (size_t) 130, (size_t) 191, (size_t) 192 }) // inside, at the end, at the start of a block
        {
            bank.prepare (48000.0, 8192);
            bank.dryWet = 0.8;
            // The copy is taken after the mix is set and before any audio, so both banks start out
            // identical.
            ResonatorBank unguarded = bank; // never cleared

            auto input = noise (1024, 6);
            input[badAt] = bad;
            const auto output = render (input, blockSize);
            // A bad sample at 130 or 191 lies in the block from 128 to 191, so output must be
            // finite again from 192; one at 192 spoils its own block and moves that point to 256.
            const auto firstCleanBlock = (badAt / blockSize + 1) * blockSize;

            for (size_t i = 0; i < input.size(); ++i)
            {
                // The unguarded bank decides what is checked. Where its output is finite, the
                // guarded one must match it exactly, so the clearing may not disturb healthy
                // bands. Where it is not, the guarded output is checked only from the next block
                // on.
                const auto expected = step (unguarded, input[i]);

                if (std::isfinite (expected))
                {
                    ASSERT_EQ (output[i], expected) << bad << " at " << badAt << ", sample " << i;
                }
                else if (i >= firstCleanBlock)
                {
                    ASSERT_TRUE (std::isfinite (output[i]) && std::abs (output[i]) < 20.0)
                        << bad << " at " << badAt << ", sample " << i;
                }
            }

            EXPECT_FALSE (std::isfinite (step (unguarded, 0.1))); // without the guard, lost for good
        }
    }
}

TEST_F (PreparedBank, StaysFiniteAtEverySampleRateOfTheRange)
{
    for (const auto sampleRate : { 8000.0, 11025.0, 22050.0, 44100.0, 96000.0, 192000.0, 384000.0 })
    {
        // Each rate is prepared once, outside the loop over the rows, so every row after the first
        // starts with the ringing of the one before.
        bank.prepare (sampleRate, 8192);
        bank.bandGains = { 2.0, 2.0, 2.0 };
        bank.dryWet = 1.0;

        for (int row = 0; row <= ResonatorBank::lastPatternRow; ++row)
        {
            setRow (bank, row);
            double largest = 0.0;

            for (const auto sample : noise (2000, (unsigned) row))
                largest = std::max (largest, std::abs (step (bank, sample)));

            ASSERT_TRUE (std::isfinite (largest)) << sampleRate << " Hz, row " << row;
            EXPECT_LT (largest, 100.0) << sampleRate << " Hz, row " << row;
        }
    }
}
