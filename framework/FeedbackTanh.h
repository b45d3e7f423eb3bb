#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

/** tanh for a feedback path, where its latency is part of every sample's:
    inlined, without a call or a branch, and within 3e-16 of the exact value
    (an absolute bound; the relative error of small results is larger).
    NaN gives NaN. */
struct FeedbackTanh
{
    static double evaluate (double x) noexcept
    {
        // tanh (20) is 1 in double precision; this also bounds the exponent.
        const auto a = std::min (std::fabs (x), 20.0); // NaN stays NaN

        // e^(2a) = 2^(n / 64) e^r with |r| <= ln 2 / 128; the rounding of
        // 64 / ln 2 times 2a to the integer n leaves n in the low bits.
        const auto scaled = 2.0 * a * 92.33248261689366 + 0x1.8p52;
        const auto bits = std::bit_cast<std::uint64_t> (scaled);
        const auto n = scaled - 0x1.8p52;
        const auto r = (2.0 * a - n * ln2Over64High) - n * ln2Over64Low;

        const auto r2 = r * r;
        const auto expR = 1.0 + r + r2 * (0.5 + r * (1.0 / 6.0)) + (r2 * r2) * (1.0 / 24.0 + r * (1.0 / 120.0));
        const auto power = std::bit_cast<double> ((((bits >> 6) & 0x3FF) + 1023) << 52);
        const auto e = powersOfTwo[bits & 63] * expR * power;

        return std::copysign (1.0 - 2.0 / (e + 1.0), x);
    }

private:
    // ln 2 / 64 in two parts; n times the first is exact for every n used.
    static constexpr double ln2Over64High = 6.93147180369123816490e-01 / 64.0;
    static constexpr double ln2Over64Low = 1.90821492927058770002e-10 / 64.0;

    /** 2^(j / 64) for j = 0 to 63, filled when the library is loaded. */
    static inline const std::array<double, 64> powersOfTwo = []
    {
        std::array<double, 64> powers {};

        for (size_t j = 0; j < powers.size(); ++j)
            powers[j] = std::exp2 ((double) j / 64.0);

        return powers;
    }();
};
