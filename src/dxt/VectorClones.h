#pragma once

// Where the toolchain can pick code by processor at load time (GCC on x86-64 Linux), the
// hot loops of the encoders get AVX2 copies beside the plain ones. VELVANE_VECTOR_CLONES
// allows fused multiply-add; VELVANE_VECTOR_CLONES_NO_FMA is for code whose floating-point
// results must round exactly as the plain copy's do, so the output never depends on the
// processor.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define VELVANE_VECTOR_CLONES __attribute__((target_clones("avx2,fma", "default")))
#define VELVANE_VECTOR_CLONES_NO_FMA __attribute__((target_clones("avx2", "default")))
#else
#define VELVANE_VECTOR_CLONES
#define VELVANE_VECTOR_CLONES_NO_FMA
#endif

// A step of a cloned function, named for the reader: inlined into each copy, so its loops
// get that copy's vector code rather than the plain one of a function of its own.
#if defined(__GNUC__)
#define VELVANE_CLONE_STEP inline __attribute__((always_inline))
#else
#define VELVANE_CLONE_STEP inline
#endif
