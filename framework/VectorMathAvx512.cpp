// Compiled with AVX-512F enabled (see cmake/VelmoraPlugin.cmake). Nothing but
// the intrinsics and Sleef is included, so that no inline function of another
// header is emitted here with instructions an older processor lacks.
#include "VectorMathKernels.h"

#include <immintrin.h>
#include <sleef.h>

namespace
{
    template <auto function>
    void map (const double* input, double* output, int count) noexcept
    {
        int i = 0;

        for (; i + 8 <= count; i += 8)
            _mm512_storeu_pd (output + i, function (_mm512_loadu_pd (input + i)));

        if (i < count)
        {
            // One bit per remaining element, lowest lane first: with a count of 11, i is 8, three
            // remain and the mask is (1 << 3) - 1 = 7. The masked load gives 0 in the other lanes
            // without touching memory past the input, and the masked store leaves what follows the
            // output unchanged.
            const auto mask = (__mmask8) ((1u << (count - i)) - 1u);
            _mm512_mask_storeu_pd (output + i, mask, function (_mm512_maskz_loadu_pd (mask, input + i)));
        }
    }

    template <auto function>
    void mapPair (const double* input, double* first, double* second, int count) noexcept
    {
        int i = 0;

        for (; i + 8 <= count; i += 8)
        {
            const auto both = function (_mm512_loadu_pd (input + i));
            _mm512_storeu_pd (first + i, both.x);
            _mm512_storeu_pd (second + i, both.y);
        }

        if (i < count)
        {
            // Here count - i is 1 to 7, so the mask is never empty or full. The same mask serves
            // the load and both stores, keeping all three arrays within count.
            const auto mask = (__mmask8) ((1u << (count - i)) - 1u);
            const auto both = function (_mm512_maskz_loadu_pd (mask, input + i));
            _mm512_mask_storeu_pd (first + i, mask, both.x);
            _mm512_mask_storeu_pd (second + i, mask, both.y);
        }
    }
}

const VectorMathKernels vectorMathAvx512Kernels {
    map<Sleef_tand8_u10avx512f>,
    map<Sleef_sind8_u10avx512f>,
    map<Sleef_cosd8_u10avx512f>,
    map<Sleef_expd8_u10avx512f>,
    map<Sleef_sind8_u35avx512f>,
    map<Sleef_cosd8_u35avx512f>,
    mapPair<Sleef_sincosd8_u35avx512f>,
};
