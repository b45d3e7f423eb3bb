/*
 * Computes the expected resonator output for comparison with the bank. Each input sample goes
 * through three band-passes in parallel, whose weighted sum is mixed with the dry input. Choosing
 * a row retunes the bands but leaves their states alone, so ringing carries over.
 */
#pragma once

#include "ResonatorBank.h"

#include <algorithm>
#include <cmath>
#include <vector>

/** The resonator's equations written out for the tests, one sample at a
    time, with a state-variable band-pass of its own (trapezoidal integrators,
    zero-delay feedback). */
namespace ReferenceModel
{
    inline constexpr double pi = 3.141592653589793;

    /* A line from 2 at 200 Hz to 5 at 3000 Hz. */
    inline double expectedResonance (double f) { return 2.0 + 3.0 * (f - 200.0) / 2800.0; }

    /* Rises from 0.4 at 250 Hz to 1 at 750 Hz and is flat outside; 500 Hz gives 0.7. */
    inline double expectedLowWeight (double f) { return std::clamp (0.4 + (f - 250.0) * 0.6 / 500.0, 0.4, 1.0); }

    struct ReferenceResonator
    {
        struct BandPass
        {
            double g = 0.0, r2 = 0.0, h = 0.0, s1 = 0.0, s2 = 0.0;

            void tune (double centre, double rate)
            {
                g = std::tan (pi * centre / rate);
                r2 = 1.0 / expectedResonance (centre);
                h = 1.0 / (1.0 + r2 * g + g * g);
            }

            double process (double x)
            {
                /* Solves high = x - r2 * band - low with band and low substituted, so the loop
                   needs no delayed sample. */
                const auto high = h * (x - (g + r2) * s1 - s2);
                const auto band = g * high + s1;
                /* The new state goes into the next sample only; band is already fixed. */
                s1 = g * high + band;
                const auto low = g * band + s2;
                s2 = g * band + low;
                return band;
            }
        };

        double sampleRate;
        BandPass bands[3];
        double lowFrequency = 750.0;
        double gains[3] = { 1.0, 1.0, 1.0 };
        double dryWet = 0.5;

        /* Row 3 has the 750 Hz low band that lowFrequency starts with. */
        explicit ReferenceResonator (double rate) : sampleRate (rate) { setRow (3); }

        void setRow (int row)
        {
            const auto& f = corvessa::ResonatorBank::formantPatterns[(size_t) row];
            lowFrequency = f[0];

            for (int i = 0; i < 3; ++i)
                bands[i].tune (f[(size_t) i], sampleRate);
        }

        double process (double s)
        {
            const auto r = bands[0].process (s) * gains[0] * expectedLowWeight (lowFrequency)
                         + bands[1].process (s) * gains[1] + bands[2].process (s) * gains[2];
            return (1.0 - dryWet) * s + dryWet * r;
        }
    };
}
