/*
 * Runs two chains of allpass stages over a block of stereo samples and mixes them with the input.
 * A block is cut into short runs. For each run the LFO, cutoffs and coefficients are computed
 * first into member buffers, then the chains read those buffers sample by sample. Stage states and
 * the last outputs carry over between runs and blocks, so the split does not restart the sound.
 * Settings are plain fields that are read when a block starts, and both passes exist in several
 * builds chosen by processor.
 */
#include "PhaserEngine.h"

#include "FeedbackTanh.h"
#include "VectorMath.h"

#include <cmath>

namespace sylvaran
{
    namespace
    {
        constexpr double pi = 3.141592653589793;
        constexpr double lowestCutoff = 20.0;
        constexpr double highestCutoffPerSampleRate = 0.49;

        // The upper limit keeps the tangent's argument below pi / 2, where it has its pole. At
        // 48000 Hz the limit is 23520 Hz, giving a tangent near 31.8 and a coefficient near 0.97.
        double limitCutoff (double cutoff, double limit) noexcept
        {
            return cutoff < lowestCutoff ? lowestCutoff : std::min (cutoff, limit);
        }
    }

    // Rate and asymmetry are kept in the engine as well as in the LFO, so they can be handed over
    // again here. Stage groups need no renewal, since they hold only factors and no frequencies.
    void PhaserEngine::prepare (const juce::dsp::ProcessSpec& newSetup)
    {
        processSetup = newSetup;
        resetStages();

        lfo.prepare (processSetup);
        lfo.asymmetry = asymmetry;
        lfo.setFrequency (rate);

        lastOutputs = { 0.0, 0.0 };
    }

    void PhaserEngine::resetStages()
    {
        // Only the states are cleared. The feedback source in lastOutputs stays, so after a change
        // of stage count the next sample still receives feedback from the previous one.
        for (auto& row : stages)
            for (auto& stage : row)
                stage.state = 0.0;
    }

    void PhaserEngine::setRate (double newRate)
    {
        rate = newRate;
        lfo.setFrequency (newRate);
    }

    void PhaserEngine::setActiveStages (int count)
    {
        // The processor calls this with every update. Without the early return each call would
        // wipe the states and interrupt the sound.
        if (count == activeStages)
            return;

        activeStages = count;
        resetStages();
    }

    void PhaserEngine::processStereoSample (double& left, double& right) noexcept
    {
        processBlock (&left, &right, 1);
    }

    // Forced inline so that the body is compiled inside each wrapper with that wrapper's
    // instruction set. Call it once per run, as it moves the LFO forward.
    [[gnu::always_inline]] inline void PhaserEngine::computeCoefficients (const Sweep& sweep, int count) noexcept
    {
        lfoRun.advanceSides (lfo, AsymmetricLfoBlock::Waveform::bentSine, count, stereo, halfPi);
        const auto chains = stereo ? 2 : 1;

        for (size_t chain = 0; chain < (size_t) chains; ++chain)
        {
            const auto& lfoValues = chain == 0 ? lfoRun.atZero : lfoRun.rightSide();
            auto* values = sweeps[chain].data();

            // Maps an LFO value of -1..1 to 0..logRatio. A value of 0 therefore gives the
            // geometric middle of the sweep, not the arithmetic one.
            for (int n = 0; n < count; ++n)
                values[n] = sweep.logRatio * (lfoValues[(size_t) n] + 1.0) * 0.5;

            VectorMath::exp (values, values, count);

            for (int n = 0; n < count; ++n)
                values[n] = values[n] * sweep.low;
        }

        // Without stereo only the first sweep was computed. The chains still differ when the
        // spread is above 0, because the right one uses reciprocal factors.
        if (! stereo)
            sweeps[1] = sweeps[0];

        const auto sampleRate = processSetup.sampleRate;
        const auto limit = highestCutoffPerSampleRate * sampleRate;

        for (size_t chain = 0; chain < 2; ++chain)
        {
            // The tangent is computed once per distinct factor instead of once per stage. At
            // spread 0 that is one group per chain, at spread 1 or 2 it is two.
            for (size_t group = 0; group < (size_t) groupCounts[chain]; ++group)
            {
                const auto factor = groupFactors[chain][group];
                auto* cutoff = cutoffs[chain][group].data();
                auto* coefficient = coefficients[chain][group].data();

                for (int n = 0; n < count; ++n)
                {
                    cutoff[n] = limitCutoff (factor * sweeps[chain][(size_t) n], limit);
                    // This buffer first holds the tangent's argument, then the tangent, then the
                    // final coefficient, each written over the one before.
                    coefficient[n] = pi * cutoff[n] / sampleRate;
                }

                VectorMath::tan (coefficient, coefficient, count);

                for (int n = 0; n < count; ++n)
                    coefficient[n] = AllpassStage::coefficientFromTangent (coefficient[n]);
            }
        }
    }

    void PhaserEngine::processBlock (double* left, double* right, int numSamples) noexcept
    {
        // The multipliers are a public field written without a setter, so a change is found by
        // comparing values with those last grouped. This must precede the coefficient pass, which
        // loops over the groups.
        if (stageMultipliers != groupedMultipliers || activeStages != groupedStageCount)
            groupStages();

        const auto sweep = sweepForColour();

        // The buffers hold runLength samples, so longer blocks are split. An empty block skips the
        // loop, and no run is ever shorter than one sample.
        for (int start = 0; start < numSamples; start += runLength)
        {
            const auto count = std::min (runLength, numSamples - start);
            // The widest instruction set VectorMath chose for this processor.
            switch (VectorMath::instructionSet())
            {
                case VectorMath::InstructionSet::avx512f:
                    computeCoefficientsAvx512 (sweep, count);
                    processRunWithFma (left + start, right + start, count);
                    break;
                case VectorMath::InstructionSet::avx2WithFma:
                    computeCoefficientsAvx2 (sweep, count);
                    processRunWithFma (left + start, right + start, count);
                    break;
                case VectorMath::InstructionSet::sse2:
                    computeCoefficientsPortable (sweep, count);
                    processRunPortable (left + start, right + start, count);
                    break;
            }
        }
    }

    // The stage count is a template argument so that the compiler knows the length of the inner
    // loops and can unroll them.
    template <int stageCount>
    [[gnu::always_inline]] inline void PhaserEngine::processChains (double* left, double* right, int count) noexcept
    {
        // Colour drives the feedback: at 0 the gain g is 0 and nothing returns. At 1, k is 2.5 and
        // g is 0.85, so quiet signals return at about 0.85 while the tanh holds loud ones to about
        // 0.34.
        const auto k = colour * 1.5 + 1.0;
        const auto g = colour * 0.85;
        const auto dryAmount = 1.0 - wet;
        const auto gOverK = g / k;

        // States are worked on in local copies. Writes through left and right could otherwise
        // alias the members and force a reload after each sample.
        std::array<std::array<double, maximumStages>, 2> states {};
        std::array<std::array<const double*, (size_t) stageCount>, 2> stageCoefficients;

        for (size_t chain = 0; chain < 2; ++chain)
        {
            for (size_t i = 0; i < (size_t) stageCount; ++i)
            {
                states[chain][i] = stages[chain][i].state;
                stageCoefficients[chain][i] = coefficients[chain][(size_t) stageGroups[chain][i]].data();
            }
        }

        auto lastLeft = lastOutputs[0];
        auto lastRight = lastOutputs[1];

        for (int n = 0; n < count; ++n)
        {
            // The inputs are kept because the buffers are overwritten in place and the dry signal
            // is needed again for the mix.
            const auto inputLeft = left[n];
            const auto inputRight = right[n];

            // tanh (k last) / k g, with one multiplication where a division
            // would lengthen the feedback path.
            auto x = FeedbackTanh::evaluate (k * lastLeft) * gOverK + inputLeft;
            auto y = FeedbackTanh::evaluate (k * lastRight) * gOverK + inputRight;

            for (size_t i = 0; i < (size_t) stageCount; ++i)
            {
                x = AllpassStage::process (stageCoefficients[0][i][n], states[0][i], x);
                y = AllpassStage::process (stageCoefficients[1][i][n], states[1][i], y);
            }

            // A non-finite input sample leaves NaN in the stage states and the
            // feedback, where it would stay for good: clear that chain so that
            // the next finite sample is processed normally. Finite input always
            // keeps to the first branch, so its results are untouched.
            if (std::isfinite (x)) [[likely]]
                lastLeft = x;
            else
                clearChain (states[0], lastLeft);

            if (std::isfinite (y)) [[likely]]
                lastRight = y;
            else
                clearChain (states[1], lastRight);

            // At full wet the output is the mean of input and chain, so frequencies the chain
            // inverts cancel. With wet 0.65, input 1 and chain output -1, the result is 0.35. Both
            // lines compute the same mix, but in a different order that may round differently.
            left[n] = (inputLeft + x) * 0.5 * wet + dryAmount * inputLeft;
            right[n] = dryAmount * inputRight + wet * ((y + inputRight) * 0.5);
        }

        lastOutputs = { lastLeft, lastRight };
        // Needs a count of at least 1, as 0 would wrap to a huge index.
        const auto last = (size_t) count - 1;

        for (size_t chain = 0; chain < 2; ++chain)
        {
            for (size_t i = 0; i < (size_t) stageCount; ++i)
            {
                // Just the state is read back by the next run. Cutoff and coefficient record the
                // run's last sample.
                auto& stage = stages[chain][i];
                const auto group = (size_t) stageGroups[chain][i];
                stage.state = states[chain][i];
                stage.cutoffFrequency = cutoffs[chain][group][last];
                stage.coefficient = coefficients[chain][group][last];
            }
        }
    }

    // The coefficient pass is plain loops over the run: compiled for the wider
    // vectors too.
    [[gnu::target ("avx512f")]] void PhaserEngine::computeCoefficientsAvx512 (const Sweep& sweep, int count) noexcept
    {
        computeCoefficients (sweep, count);
    }

    [[gnu::target ("avx2")]] void PhaserEngine::computeCoefficientsAvx2 (const Sweep& sweep, int count) noexcept
    {
        computeCoefficients (sweep, count);
    }

    void PhaserEngine::computeCoefficientsPortable (const Sweep& sweep, int count) noexcept
    {
        computeCoefficients (sweep, count);
    }

    // The chains are latency-bound: fused multiply-adds, where the processor
    // has them, shorten every stage.
    [[gnu::always_inline]] inline void PhaserEngine::processRun (double* left, double* right, int count) noexcept
    {
        // The count must be 2, 4, 6 or 8. Any other value runs eight stages, while groupStages
        // assigns groups only up to the active count.
        switch (activeStages)
        {
            case 2: processChains<2> (left, right, count); break;
            case 4: processChains<4> (left, right, count); break;
            case 6: processChains<6> (left, right, count); break;
            default: processChains<8> (left, right, count); break;
        }
    }

    [[gnu::target ("avx2,fma")]] void PhaserEngine::processRunWithFma (double* left, double* right, int count) noexcept
    {
        processRun (left, right, count);
    }

    void PhaserEngine::processRunPortable (double* left, double* right, int count) noexcept
    {
        processRun (left, right, count);
    }

    // Groups are numbered in order of first appearance. Four stages at spread 1 give the left
    // chain the factors 0.75 and 1.33 with the stage groups 0, 1, 0, 1.
    void PhaserEngine::groupStages() noexcept
    {
        groupedMultipliers = stageMultipliers;
        groupedStageCount = activeStages;

        for (size_t chain = 0; chain < 2; ++chain)
        {
            auto& factors = groupFactors[chain];
            auto& count = groupCounts[chain];
            count = 0;

            for (size_t i = 0; i < (size_t) activeStages; ++i)
            {
                // The right chain is detuned the other way: its factor is the
                // reciprocal, computed as the single-sample form computes it.
                const auto factor = chain == 0 ? stageMultipliers[i] : 1.0 / stageMultipliers[i];
                auto group = 0;

                // Exact comparison is enough, since equal multipliers also have bitwise equal
                // reciprocals.
                while (group < count && factors[(size_t) group] != factor)
                    ++group;

                if (group == count)
                    factors[(size_t) count++] = factor;

                stageGroups[chain][i] = group;
            }
        }
    }

    // Depth is the share of the low-to-high range, on a logarithmic scale, that the sweep covers.
    // With the default depths, colour 0 sweeps from 300 Hz to about 701 Hz, and colour 1 from 80
    // Hz to about 3896 Hz.
    PhaserEngine::Sweep PhaserEngine::sweepForColour() const noexcept
    {
        const auto low = 300.0 - 220.0 * colour;
        const auto high = 2500.0 + 3500.0 * colour;
        const auto depth = sweepDepthAtColour0 + (sweepDepthAtColour1 - sweepDepthAtColour0) * colour;
        const auto top = std::exp (std::log (high / low) * depth) * low;
        const auto ratio = top / low;

        return { low, std::log (ratio) };
    }

    // The same curve as in computeCoefficients for a single value, before stage factors and cutoff
    // limits. At colour 0 and the default depth, an LFO value of 0 gives about 458 Hz.
    double PhaserEngine::lfoToCutoff (double lfoValue) const noexcept
    {
        const auto sweep = sweepForColour();
        return std::exp (sweep.logRatio * (lfoValue + 1.0) * 0.5) * sweep.low;
    }


    void PhaserEngine::clearChain (std::array<double, maximumStages>& states, double& lastOutput) noexcept
    {
        states.fill (0.0);
        lastOutput = 0.0;
    }
} // namespace sylvaran
