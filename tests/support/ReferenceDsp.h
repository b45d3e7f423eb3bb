#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

/** The pieces the effects' reference models are built from, each written
    out from its formula, independently of the code under test. */
namespace ReferenceDsp
{
    inline constexpr double pi = 3.141592653589793;
    inline constexpr double twoPi = 6.283185307179586;

    /** The bent sine (asymmetry 0.5: the plain sine) or the asymmetric
        triangle (rising over the asymmetry's share of the cycle, limited to
        0.01..0.99) at the angle theta, wrapped into one cycle first. */
    inline double wave (double theta, bool sine, double asymmetry)
    {
        theta = std::fmod (theta, twoPi);
        theta = theta < 0.0 ? theta + twoPi : theta;

        if (sine)
            return asymmetry == 0.5 ? std::sin (theta) : std::sin (theta + (asymmetry - 0.5) * std::cos (theta));

        const auto x = theta / twoPi;
        const auto c = std::clamp (asymmetry, 0.01, 0.99);
        return x < c ? 2.0 * x / c - 1.0 : 1.0 - 2.0 * (x - c) / (1.0 - c);
    }

    /** What a line holding history (the oldest sample first) gives delay
        samples behind its newest sample (0: the newest): the cubic through
        the four stored samples around the delay, the first of them one
        sample nearer than the delay's integer part where there is one.
        Samples before the first count as silence. */
    inline double lagrangeRead (const std::vector<double>& history, double delay)
    {
        const auto first = std::max (0, (int) std::floor (delay) - 1);
        const auto t = delay - first;
        const auto written = [&] (int back) { return back < (int) history.size() ? history[history.size() - 1 - (size_t) back] : 0.0; };
        double sum = 0.0;

        for (int k = 0; k < 4; ++k)
        {
            double weight = 1.0;

            for (int j = 0; j < 4; ++j)
                if (j != k)
                    weight *= (t - j) / (double) (k - j);

            sum += weight * written (first + k);
        }

        return sum;
    }

    /** A second-order section in direct form I, with its coefficients from the
        bilinear transform with prewarping, K = tan (pi f / fs). */
    struct Biquad
    {
        double b0, b1, b2, a1, a2;
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

        static Biquad lowPass (double sampleRate, double frequency, double q)
        {
            const auto k = std::tan (pi * frequency / sampleRate);
            const auto norm = 1.0 / (1.0 + k / q + k * k);
            return { k * k * norm, 2.0 * k * k * norm, k * k * norm, 2.0 * (k * k - 1.0) * norm, (1.0 - k / q + k * k) * norm };
        }

        static Biquad highPass (double sampleRate, double frequency, double q)
        {
            const auto k = std::tan (pi * frequency / sampleRate);
            const auto norm = 1.0 / (1.0 + k / q + k * k);
            return { norm, -2.0 * norm, norm, 2.0 * (k * k - 1.0) * norm, (1.0 - k / q + k * k) * norm };
        }

        double step (double x)
        {
            const auto y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
}
