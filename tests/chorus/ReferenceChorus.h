/*
 * Processes stereo samples in place, where process moves one shared phase, turns it into a delay
 * per side and mixes the filtered echo with the dry input, so calls must follow in sample order.
 */
#pragma once

#include "support/ReferenceDsp.h"

#include <cmath>
#include <vector>

/** The chorus's equations evaluated one sample at a time, from the reference
    pieces (waveforms, interpolation over a plain history, low-pass), for
    comparison with the engine and the processor. */
struct ReferenceChorus
{
    static constexpr double pi = 3.141592653589793;
    static constexpr double twoPi = 6.283185307179586;

    struct Settings
    {
        bool sine;
        bool stereo;
        double rate, depth, wet, asymmetry;
    };

    explicit ReferenceChorus (double rate)
        : sampleRate (rate),
          lowPasses { ReferenceDsp::Biquad::lowPass (rate, 3200.0, 0.7071), ReferenceDsp::Biquad::lowPass (rate, 3200.0, 0.7071) }
    {
    }

    double wave (double offset) const { return ReferenceDsp::wave (phase + offset, settings.sine, settings.asymmetry); }

    double delayFor (double waveValue) const
    {
        // The wave value runs the delay from 5 ms at -1 up to 5 + 4 * depth ms at 1. At depth 1,
        // 48000 Hz and a wave value of 0 that is 7 ms, or 336 samples.
        return (5.0 + 4.0 * settings.depth * (waveValue + 1.0) / 2.0) * sampleRate / 1000.0;
    }

    void process (double& left, double& right)
    {
        phase += settings.rate * twoPi / sampleRate;

        if (phase >= twoPi)
            phase -= twoPi;

        const auto waveLeft = wave (0.0);
        const auto waveRight = settings.stereo ? wave (pi) : waveLeft;

        // Pushed before the read, so a lag of 0 would mean the current sample and the delay needs
        // no correction.
        histories[0].push_back (left);
        histories[1].push_back (right);
        const auto wetLeft = lowPasses[0].step (ReferenceDsp::lagrangeRead (histories[0], delayFor (waveLeft)));
        const auto wetRight = lowPasses[1].step (ReferenceDsp::lagrangeRead (histories[1], delayFor (waveRight)));

        left = (1.0 - settings.wet) * left + settings.wet * wetLeft;
        right = (1.0 - settings.wet) * right + settings.wet * wetRight;
    }

    Settings settings {};
    double sampleRate;
    double phase = 0.0;
    std::vector<double> histories[2];
    ReferenceDsp::Biquad lowPasses[2]; // at 3200 Hz, Q 0.7071
};
