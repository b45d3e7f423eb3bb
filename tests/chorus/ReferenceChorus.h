#pragma once

#include <cmath>
#include <vector>

/** The chorus's equations evaluated one sample at a time, with a delay line,
    interpolation, low-pass and waveforms of its own, for comparison with
    the engine and the processor. */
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

    explicit ReferenceChorus (double rate) : sampleRate (rate)
    {
        // Bilinear transform of the analogue second-order low-pass at 3200 Hz, Q 0.7071.
        const auto k = std::tan (pi * 3200.0 / sampleRate);
        const auto q = 0.7071;
        const auto norm = 1.0 / (1.0 + k / q + k * k);
        b0 = k * k * norm;
        b1 = 2.0 * b0;
        b2 = b0;
        a1 = 2.0 * (k * k - 1.0) * norm;
        a2 = (1.0 - k / q + k * k) * norm;
    }

    double wave (double offset) const
    {
        auto theta = std::fmod (phase + offset, twoPi);

        if (settings.sine)
            return std::sin (theta + (settings.asymmetry - 0.5) * std::cos (theta));

        const auto x = theta / twoPi;
        const auto c = settings.asymmetry;
        return x < c ? 2.0 * x / c - 1.0 : 1.0 - 2.0 * (x - c) / (1.0 - c);
    }

    double delayFor (double waveValue) const
    {
        return (5.0 + 4.0 * settings.depth * (waveValue + 1.0) / 2.0) * sampleRate / 1000.0;
    }

    /** The input d samples ago (0: the sample just written), by the cubic
        through the four stored samples around it, the newest of them one
        sample later than the integer part of d. */
    static double interpolate (const std::vector<double>& history, double d)
    {
        const auto whole = (int) std::floor (d);
        const auto first = whole >= 1 ? whole - 1 : 0;
        const auto x = d - first;
        const auto at = [&] (int delay) { return delay < (int) history.size() ? history[history.size() - 1 - (size_t) delay] : 0.0; };

        double sum = 0.0;

        for (int j = 0; j < 4; ++j)
        {
            double weight = 1.0;

            for (int m = 0; m < 4; ++m)
                if (m != j)
                    weight *= (x - m) / (double) (j - m);

            sum += weight * at (first + j);
        }

        return sum;
    }

    double lowPass (int side, double x)
    {
        auto& s = states[side];
        const auto y = b0 * x + b1 * s[0] + b2 * s[1] - a1 * s[2] - a2 * s[3];
        s[1] = s[0];
        s[0] = x;
        s[3] = s[2];
        s[2] = y;
        return y;
    }

    void process (double& left, double& right)
    {
        phase += settings.rate * twoPi / sampleRate;

        if (phase >= twoPi)
            phase -= twoPi;

        const auto waveLeft = wave (0.0);
        const auto waveRight = settings.stereo ? wave (pi) : waveLeft;

        histories[0].push_back (left);
        histories[1].push_back (right);
        const auto wetLeft = lowPass (0, interpolate (histories[0], delayFor (waveLeft)));
        const auto wetRight = lowPass (1, interpolate (histories[1], delayFor (waveRight)));

        left = (1.0 - settings.wet) * left + settings.wet * wetLeft;
        right = (1.0 - settings.wet) * right + settings.wet * wetRight;
    }

    Settings settings {};
    double sampleRate;
    double phase = 0.0;
    std::vector<double> histories[2];
    double states[2][4] = {};
    double b0, b1, b2, a1, a2;
};
