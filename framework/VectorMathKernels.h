#pragma once

// The per-instruction-set halves of VectorMath. Each is compiled in a file of
// its own with that instruction set enabled, and only called once the
// processor is known to have it.
using VectorMathKernel = void (*) (const double* input, double* output, int count) noexcept;
using VectorMathPairKernel = void (*) (const double* input, double* first, double* second, int count) noexcept;

struct VectorMathKernels
{
    VectorMathKernel tan, sin, cos, exp;
    VectorMathKernel coarseSin, coarseCos;
    VectorMathPairKernel coarseSinCos;
};

extern const VectorMathKernels vectorMathAvx512Kernels;
extern const VectorMathKernels vectorMathAvx2Kernels;
