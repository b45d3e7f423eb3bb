// Compiled with AVX2 and FMA enabled (see cmake/VelmoraPlugin.cmake). Nothing
// but the intrinsics and Sleef is included, so that no inline function of
// another header is emitted here with instructions an older processor lacks.
#include "VectorMathKernels.h"

#include <immintrin.h>
#include <sleef.h>

namespace
{
    template <auto function>
    void map (const double* input, double* output, int count) noexcept
    {
        int i = 0;

        // The bound keeps each load of four inside the array: with a count of 7 it runs once and
        // leaves three elements for the buffer below.
        for (; i + 4 <= count; i += 4)
            _mm256_storeu_pd (output + i, function (_mm256_loadu_pd (input + i)));

        if (i < count)
        {
            // Lanes without an input stay 0, so the function never sees indeterminate values. The
            // alignment is required by the aligned load and store used on this buffer.
            alignas (32) double rest[4] = {};

            for (int j = i; j < count; ++j)
                rest[j - i] = input[j];

            _mm256_store_pd (rest, function (_mm256_load_pd (rest)));

            // Copies back only the elements that exist; a full store of four would write past the
            // end of output.
            for (int j = i; j < count; ++j)
                output[j] = rest[j - i];
        }
    }

    template <auto function>
    void mapPair (const double* input, double* first, double* second, int count) noexcept
    {
        int i = 0;

        for (; i + 4 <= count; i += 4)
        {
            // Both results are held in registers before the first store, so writing first cannot
            // disturb the input of this group when the arrays are the same.
            const auto both = function (_mm256_loadu_pd (input + i));
            _mm256_storeu_pd (first + i, both.x);
            _mm256_storeu_pd (second + i, both.y);
        }

        if (i < count)
        {
            alignas (32) double rest[4] = {};
            // Left without initial values because the full-width stores below fill all four lanes
            // before any is read.
            alignas (32) double restFirst[4];
            alignas (32) double restSecond[4];

            for (int j = i; j < count; ++j)
                rest[j - i] = input[j];

            const auto both = function (_mm256_load_pd (rest));
            _mm256_store_pd (restFirst, both.x);
            _mm256_store_pd (restSecond, both.y);

            for (int j = i; j < count; ++j)
            {
                first[j] = restFirst[j - i];
                second[j] = restSecond[j - i];
            }
        }
    }
}

const VectorMathKernels vectorMathAvx2Kernels {
    map<Sleef_tand4_u10avx2>,
    map<Sleef_sind4_u10avx2>,
    map<Sleef_cosd4_u10avx2>,
    map<Sleef_expd4_u10avx2>,
    map<Sleef_sind4_u35avx2>,
    map<Sleef_cosd4_u35avx2>,
    mapPair<Sleef_sincosd4_u35avx2>,
};
