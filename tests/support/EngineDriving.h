#pragma once

#include <gtest/gtest.h>
#include <random>
#include <vector>

/** Driving an effect's engine a sample frame at a time in its tests. */
namespace EngineDriving
{
    /** Uniform noise in [-1, 1), the same for the same seed. */
    inline std::vector<double> noise (int length, unsigned seed)
    {
        std::mt19937 generator (seed);
        std::uniform_real_distribution<double> uniform (-1.0, 1.0);
        std::vector<double> samples ((size_t) length);

        for (auto& sample : samples)
            sample = uniform (generator);

        return samples;
    }

    /** A tenth of a second of noise at 48 kHz through the engine's stereo
        entry comes out exactly as it went in (as at wet 0). */
    template <typename Engine>
    void expectInputPassesExactly (Engine& engine)
    {
        const auto left = noise (4800, 1);
        const auto right = noise (4800, 2);

        for (size_t i = 0; i < left.size(); ++i)
        {
            auto l = left[i], r = right[i];
            engine.processStereoSample (l, r);
            ASSERT_EQ (l, left[i]) << i;
            ASSERT_EQ (r, right[i]) << i;
        }
    }
}
