#pragma once
// The inner loop of the yEnc decoder: turns a run of encoded data bytes into decoded bytes until
// a keyword line begins or the input is used up. Implementations with the same results: the
// scalar one is the reference, the SSE2, SSSE3, AVX2 and AVX-512 (with VBMI2) ones handle the long
// runs of plain bytes between line ends and escapes a vector at a time.
#include <cstddef>
#include <cstdint>

enum class TYencKernel { Auto, Scalar, Sse2, Ssse3, Avx2, Avx512 };

struct TYencRun {
    // Input bytes used. With Keyword set, src[Consumed] is the "y" of an "=y" (its "=" may have
    // been the last byte of the previous call).
    std::size_t Consumed = 0;
    // Decoded bytes written to dst.
    std::size_t Produced = 0;
    bool Keyword = false;
};

// dst must hold length + YencKernelSlack bytes: the vector paths store whole vectors.
constexpr std::size_t YencKernelSlack = 64;

// escape: an "=" was the last data byte and waits for its partner; carried between calls.
using TYencDecodeFunction = TYencRun (*)(const std::uint8_t* src, std::size_t length,
                                         std::uint8_t* dst, bool& escape);

TYencRun YencDecodeScalar(const std::uint8_t* src, std::size_t length, std::uint8_t* dst,
                          bool& escape);
TYencRun YencDecodeSse2(const std::uint8_t* src, std::size_t length, std::uint8_t* dst,
                        bool& escape);
TYencRun YencDecodeSsse3(const std::uint8_t* src, std::size_t length, std::uint8_t* dst,
                         bool& escape);
TYencRun YencDecodeAvx2(const std::uint8_t* src, std::size_t length, std::uint8_t* dst,
                        bool& escape);
TYencRun YencDecodeAvx512(const std::uint8_t* src, std::size_t length, std::uint8_t* dst,
                          bool& escape);

// True when this processor can run the kernel (Auto and Scalar always).
bool YencKernelAvailable(TYencKernel kernel);
// The fastest kernel this processor runs.
TYencKernel BestYencKernel();
// The function of a kernel (Auto: the fastest); the scalar one when the kernel is not available.
TYencDecodeFunction YencDecodeFunctionFor(TYencKernel kernel);
// "scalar", "sse2", "ssse3", "avx2", "avx512".
const char* YencKernelName(TYencKernel kernel);
