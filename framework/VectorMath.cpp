/*
 * Runs each array function through a table of function pointers picked once, when the library is
 * loaded, to suit the processor. The public functions only forward their arguments to that table,
 * so every call pays one indirect call per array rather than per element. The SSE2 table is built
 * here from two templates that wrap a Sleef function in a loop; the wider tables come from
 * elsewhere.
 */
#include "VectorMath.h"
#include "VectorMathKernels.h"

#include <emmintrin.h>
#include <sleef.h>

namespace
{
    // Every x86-64 processor has SSE2; Sleef picks its best 128-bit form itself.
    template <auto function>
    void map (const double* input, double* output, int count) noexcept
    {
        int i = 0;

        // With a count of 5 this handles elements 0 to 3 and leaves i at 4 for the single load
        // below. A count of 0 or less touches no memory.
        for (; i + 2 <= count; i += 2)
            _mm_storeu_pd (output + i, function (_mm_loadu_pd (input + i)));

        if (i < count)
            _mm_store_sd (output + i, function (_mm_load_sd (input + i)));
    }

    template <auto function>
    void mapPair (const double* input, double* first, double* second, int count) noexcept
    {
        int i = 0;

        for (; i + 2 <= count; i += 2)
        {
            // Loaded and computed before either store, so input may be the same array as first or
            // second.
            const auto both = function (_mm_loadu_pd (input + i));
            _mm_storeu_pd (first + i, both.x);
            _mm_storeu_pd (second + i, both.y);
        }

        if (i < count)
        {
            const auto both = function (_mm_load_sd (input + i));
            _mm_store_sd (first + i, both.x);
            _mm_store_sd (second + i, both.y);
        }
    }

    // Filled by position, in the member order of VectorMathKernels. Most entries share one type,
    // so two swapped lines would still compile.
    const VectorMathKernels sse2Kernels {
        map<Sleef_tand2_u10>,
        map<Sleef_sind2_u10>,
        map<Sleef_cosd2_u10>,
        map<Sleef_expd2_u10>,
        map<Sleef_sind2_u35>,
        map<Sleef_cosd2_u35>,
        mapPair<Sleef_sincosd2_u35>,
    };

    struct Choice
    {
        const VectorMathKernels& kernels;
        VectorMath::InstructionSet instructionSet;
    };

    Choice choose() noexcept
    {
        __builtin_cpu_init(); // this may run before the run-time library's own constructors

        // Widest first: a processor with AVX-512 normally passes the AVX2 test too, so the reverse
        // order would never get here.
        if (__builtin_cpu_supports ("avx512f"))
            return { vectorMathAvx512Kernels, VectorMath::InstructionSet::avx512f };

        if (__builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma"))
            return { vectorMathAvx2Kernels, VectorMath::InstructionSet::avx2WithFma };

        return { sse2Kernels, VectorMath::InstructionSet::sse2 };
    }

    // Chosen when the library is loaded (not through ifunc resolvers, which
    // run before a sanitizer's run-time library is up), so that no call on
    // the audio thread waits for a first-use guard.
    const Choice chosen = choose();
}

void VectorMath::tan (const double* input, double* output, int count) noexcept { chosen.kernels.tan (input, output, count); }
void VectorMath::sin (const double* input, double* output, int count) noexcept { chosen.kernels.sin (input, output, count); }
void VectorMath::cos (const double* input, double* output, int count) noexcept { chosen.kernels.cos (input, output, count); }
void VectorMath::exp (const double* input, double* output, int count) noexcept { chosen.kernels.exp (input, output, count); }
void VectorMath::coarseSin (const double* input, double* output, int count) noexcept { chosen.kernels.coarseSin (input, output, count); }
void VectorMath::coarseCos (const double* input, double* output, int count) noexcept { chosen.kernels.coarseCos (input, output, count); }
void VectorMath::coarseSinCos (const double* input, double* sines, double* cosines, int count) noexcept { chosen.kernels.coarseSinCos (input, sines, cosines, count); }

VectorMath::InstructionSet VectorMath::instructionSet() noexcept { return chosen.instructionSet; }
