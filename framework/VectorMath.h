#pragma once

/** Elementary functions over arrays of doubles, each result within one unit
    in the last place, like the C library's (the coarse ones within 3.5). The first call picks the widest
    instruction set the processor has (AVX-512, AVX2 with FMA, or SSE2), so one
    binary runs on any x86-64 machine and at its best on the newer ones.

    The input and the output may be the same array. Nothing allocates or locks:
    safe on the audio thread. */
struct VectorMath
{
    static void tan (const double* input, double* output, int count) noexcept;
    static void sin (const double* input, double* output, int count) noexcept;
    static void cos (const double* input, double* output, int count) noexcept;
    static void exp (const double* input, double* output, int count) noexcept;

    /** Sines and cosines within 3.5 units in the last place, for about half
        the time: the LFOs' sweeps need no more. coarseSinCos gives both
        together, for less than the two apart. */
    static void coarseSin (const double* input, double* output, int count) noexcept;
    static void coarseCos (const double* input, double* output, int count) noexcept;
    static void coarseSinCos (const double* input, double* sines, double* cosines, int count) noexcept;

    enum class InstructionSet
    {
        sse2,
        avx2WithFma,
        avx512f
    };

    /** The instruction set chosen, once for the whole library: code of our
        own that is compiled for several follows the same choice. */
    static InstructionSet instructionSet() noexcept;
};
