#pragma once

// The host's number in which a real is computed, and the functions of it that a long table calls
// millions of times.

#include <cmath>

namespace zuv::native {

#ifdef ZUV_COPROCESSOR
using Number = long double;
#else
using Number = double;
#endif

#if defined(ZUV_COPROCESSOR) && defined(__x86_64__)

// The library's long double routines take twice as long as the coprocessor's own instructions.

inline Number Sin(Number x) {
    asm("fsin" : "+t"(x));
    return x;
}

inline Number Cos(Number x) {
    asm("fcos" : "+t"(x));
    return x;
}

/// By way of the nearest whole number, which spares switching the coprocessor's rounding mode.
inline Number Floor(Number x) {
    const Number nearest = std::rint(x);
    return nearest - (nearest > x ? 1 : 0);
}

inline Number Trunc(Number x) { return x < 0 ? -Floor(-x) : Floor(x); }

#else

inline Number Sin(Number x) { return std::sin(x); }
inline Number Cos(Number x) { return std::cos(x); }
inline Number Floor(Number x) { return std::floor(x); }
inline Number Trunc(Number x) { return std::trunc(x); }

#endif

}  // namespace zuv::native
