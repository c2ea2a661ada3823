/*
 * Decodes yEnc data in runs: each plain byte becomes that byte less 42, a byte after "=" becomes
 * that byte less 106, CR and LF are dropped, and "=y" ends the run at the "y" so the caller can
 * read the keyword line. The scalar loop is the reference. The SSE2, SSSE3, AVX2 and AVX-512 loops
 * take 16, 32 or 64 bytes per step and decode only chunks whose escapes are simple; any other
 * chunk, and the tail, goes to the scalar loop. The escape state crosses calls through the bool
 * reference, so an "=" ending one block escapes the first byte of the next. The loops store whole
 * words beyond the bytes they keep, so dst needs room past what is produced, and
 * YencDecodeFunctionFor picks a loop this processor can run.
 */
#include "codecs/YencKernels.h"

#include <immintrin.h>

#include <cstring>

namespace {

// Bytes that are not plain data: CR and LF are skipped, "=" starts an escape.
struct TSpecialTable {
    // Indexed by the input byte; true for "=", CR and LF only.
    bool Is[256];
    // Is() zeroes every entry before the three are set, so the table is built at compile time.
    constexpr TSpecialTable() : Is()
    {
        Is[std::uint8_t('=')] = Is[std::uint8_t('\r')] = Is[std::uint8_t('\n')] = true;
    }
};
constexpr TSpecialTable SpecialTable;

// Each byte is 1; multiplying by it repeats a byte value in all eight lanes, as Ones * '=' does
// below.
constexpr std::uint64_t Ones = 0x0101010101010101ULL;
constexpr std::uint64_t High = 0x8080808080808080ULL;
// 42 in every byte, the offset taken from each plain byte.
constexpr std::uint64_t Bias42 = Ones * 42;

constexpr std::uint64_t ZeroBytes(std::uint64_t v)
{
    // A zero byte borrows in v - Ones and had its top bit clear, so its top bit survives the
    // masks; the borrow can also flag bytes above a real zero, so only the lowest flag is exact.
    return (v - Ones) & ~v & High;
}

// The top bit of each byte that is "=", CR or LF; bytes above the first such byte may be
// flagged falsely.
constexpr std::uint64_t SpecialBytes(std::uint64_t x)
{
    // XOR with the repeated character zeroes exactly the bytes equal to it, which ZeroBytes then
    // flags.
    return ZeroBytes(x ^ (Ones * '=')) | ZeroBytes(x ^ (Ones * '\r')) |
           ZeroBytes(x ^ (Ones * '\n'));
}

// For every 8-bit keep mask, the pshufb indices that pack the kept bytes of an 8-byte group to
// its front.
struct TCompactTable {
    // Byte k of Indices[m] is the position of the k-th set bit of m, and Counts[m] is how many
    // bits are set. Example: m = 0b00000101 gives indices 0, 2, then filler, and a count of 2.
    alignas(16) std::uint64_t Indices[256];
    std::uint8_t Counts[256];
    constexpr TCompactTable() : Indices(), Counts()
    {
        for (unsigned m = 0; m < 256; ++m) {
            std::uint64_t idx = 0;
            unsigned k = 0;
            for (unsigned j = 0; j < 8; ++j) {
                if (m & (1u << j)) {
                    idx |= std::uint64_t(j) << (8 * k);
                    ++k;
                }
            }
            // 0x80 makes pshufb write zero in the unused lanes.
            for (unsigned j = k; j < 8; ++j)
                idx |= std::uint64_t(0x80) << (8 * j);
            Indices[m] = idx;
            Counts[m] = std::uint8_t(k);
        }
    }
};
constexpr TCompactTable CompactTable;

} // namespace

TYencRun YencDecodeScalar(const std::uint8_t* src, std::size_t length, std::uint8_t* dst,
                          bool& escape)
{
    // Held in locals: stores through dst could alias the caller's flag and would force a
    // reload per byte.
    bool esc = escape;
    std::uint8_t* d = dst;
    std::size_t i = 0;
    while (i < length) {
        if (!esc) {
            // Eight plain bytes at a time while none of them is special.
            // The lowest flagged byte is exact, so the plain bytes before it are written too (dst
            // has slack for the whole word).
            while (i + 8 <= length) {
                std::uint64_t x;
                std::memcpy(&x, src + i, 8);
                // Subtracts 42 from each byte with no borrow between bytes: setting every top bit
                // first keeps a borrow inside its byte, and the XOR sets each top bit to what that
                // byte's own subtraction gives.
                const std::uint64_t out = ((x | High) - Bias42) ^ ((x ^ ~Bias42) & High);
                // All eight results are stored before the check, but d advances only past the
                // plain ones.
                std::memcpy(d, &out, 8);
                const std::uint64_t special = SpecialBytes(x);
                if (special != 0) {
                    // Example: special with bit 23 as its lowest set bit gives plain = 2, so bytes
                    // 0 and 1 are kept and i points at the special byte.
                    const unsigned plain = unsigned(__builtin_ctzll(special)) >> 3;
                    d += plain;
                    i += plain;
                    break;
                }
                d += 8;
                i += 8;
            }
            // Finishes the plain bytes before the special one, or a tail of fewer than eight.
            while (i < length && !SpecialTable.Is[src[i]]) {
                *d++ = std::uint8_t(src[i] - 42);
                ++i;
            }
            if (i == length)
                break;
            // CR and LF are only skipped; "=" sets the escape for the next byte.
            esc = src[i] == '=';
            ++i;
            continue;
        }
        const std::uint8_t c = src[i];
        // The byte after an "=": line ends in between are skipped and keep the escape.
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        esc = false;
        // An "=y" starts a keyword line: the run stops with Consumed at the "y", leaving the line
        // to the caller, and the escape is cleared because its "=" has been used.
        if (c == 'y') {
            escape = false;
            return {i, std::size_t(d - dst), true};
        }
        *d++ = std::uint8_t(c - 106);
        ++i;
    }
    // An "=" as the last byte leaves the escape set for the next call.
    escape = esc;
    return {length, std::size_t(d - dst), false};
}

namespace {

// One vector's worth of input through the scalar loop; true when a keyword ended the run, with
// result filled in.
inline bool ScalarChunk(const std::uint8_t* src, std::size_t i, std::size_t width,
                        const std::uint8_t* dst, std::uint8_t*& d, bool& escape, bool& escapeIo,
                        TYencRun& result)
{
    // escape is updated through this call, so the next chunk starts with the state the scalar loop
    // left.
    const TYencRun r = YencDecodeScalar(src + i, width, d, escape);
    d += r.Produced;
    if (!r.Keyword)
        return false;
    escapeIo = escape;
    // Consumed is made relative to the start of src, not to the chunk.
    result = {i + r.Consumed, std::size_t(d - dst), true};
    return true;
}

} // namespace

__attribute__((target("sse2"))) TYencRun YencDecodeSse2(const std::uint8_t* src, std::size_t length,
                                                        std::uint8_t* dst, bool& escapeIo)
{
    bool escape = escapeIo;
    TYencRun result;
    const __m128i cEq = _mm_set1_epi8('=');
    const __m128i cCr = _mm_set1_epi8('\r');
    const __m128i cLf = _mm_set1_epi8('\n');
    const __m128i cY = _mm_set1_epi8('y');
    const __m128i c42 = _mm_set1_epi8(42);
    const __m128i c64 = _mm_set1_epi8(64);
    const __m128i bits = _mm_set1_epi64x(0x8040201008040201LL);
    std::uint8_t* d = dst;
    std::size_t i = 0;
    // Whole 16-byte chunks only; fewer left over go to the scalar loop below.
    while (i + 16 <= length) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const unsigned eq = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cEq)));
        const unsigned crlf = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cCr), _mm_cmpeq_epi8(v, cLf))));
        // No special byte and no escape carried in: the whole chunk is plain.
        if ((eq | crlf | unsigned(escape)) == 0) [[likely]] {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_sub_epi8(v, c42));
            d += 16;
            i += 16;
            continue;
        }
        // Bit j is set when byte j follows an "=": bit 0 from the carried escape, the rest from eq
        // shifted up; an "=" at byte 15 shifts out here and is carried by escape instead.
        const unsigned esc = ((eq << 1) | unsigned(escape)) & 0xFFFFu;
        const unsigned y = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cY)));
        // The mask path handles only escaped ordinary bytes; an escaped "=" (as in "=="), CR, LF
        // or "y" changes which bytes are escapes or ends the run.
        if (esc & (eq | crlf | y)) {
            // A keyword, an escaped "=" or a line end after "=": the scalar loop takes the chunk.
            if (ScalarChunk(src, i, 16, dst, d, escape, escapeIo, result))
                return result;
            i += 16;
            continue;
        }
        // Only an "=" in the last byte escapes into the next chunk.
        escape = (eq >> 15) & 1u;
        // Each mask byte is repeated over eight bytes; ANDed with bits (byte j holds 1 << j) and
        // compared with bits, byte j becomes 0xFF exactly when mask bit j is set. Example: a low
        // mask of 0x04 turns only byte 2 to 0xFF.
        const std::uint64_t lo = std::uint64_t(esc & 0xFFu) * 0x0101010101010101ULL;
        const std::uint64_t hi = std::uint64_t(esc >> 8) * 0x0101010101010101ULL;
        const __m128i escBytes = _mm_cmpeq_epi8(
            _mm_and_si128(_mm_set_epi64x(static_cast<long long>(hi), static_cast<long long>(lo)),
                          bits),
            bits);
        // Escaped bytes lose 64 more, 106 in all.
        const __m128i out = _mm_sub_epi8(_mm_sub_epi8(v, c42), _mm_and_si128(escBytes, c64));
        // The "=" and line-end bytes are dropped; the escaped bytes after them stay.
        const unsigned keep = ~(eq | crlf) & 0xFFFFu;
        if (keep == 0xFFFFu) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
            d += 16;
        } else {
            // Few bytes go per chunk (a line end, an escape): close each gap in a 64-bit word,
            // from the highest one down.
            const std::uint64_t words[2] = {
                std::uint64_t(_mm_cvtsi128_si64(out)),
                std::uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(out, out)))};
            for (int h = 0; h < 2; ++h) {
                std::uint64_t w = words[h];
                unsigned drop = ~(keep >> (8 * h)) & 0xFFu;
                unsigned kept = 8;
                while (drop != 0) {
                    // k is the highest dropped byte; removing from the top down keeps the lower
                    // positions valid.
                    const unsigned k = 31u - unsigned(__builtin_clz(drop));
                    // low covers the bytes below k; k = 0 is taken apart because a shift by 64 is
                    // undefined.
                    const std::uint64_t low = k == 0 ? 0 : (~std::uint64_t(0) >> (64 - 8 * k));
                    // The bytes above k move down one, overwriting byte k.
                    w = (w & low) | ((w >> 8) & ~low);
                    drop &= ~(1u << k);
                    --kept;
                }
                // Eight bytes are stored but d moves by the kept count, so the next store
                // overwrites the rest. Example: drop 0b00100100 removes byte 5, then byte 2,
                // leaving 6 kept.
                std::memcpy(d, &w, 8);
                d += kept;
            }
        }
        i += 16;
    }
    // The tail shorter than a chunk goes to the scalar loop, which may still stop at a keyword.
    const TYencRun r = YencDecodeScalar(src + i, length - i, d, escape);
    escapeIo = escape;
    return {i + r.Consumed, std::size_t(d - dst) + r.Produced, r.Keyword};
}

// Stores the bytes of out whose bit in keep (16 bits) is set, packed, at d; returns the end.
// Inlined into the SSSE3 and AVX2 loops (both have pshufb).
__attribute__((target("ssse3"), always_inline)) inline std::uint8_t*
CompactStore16(__m128i out, unsigned keep, std::uint8_t* d)
{
    const unsigned m0 = keep & 0xFFu, m1 = (keep >> 8) & 0xFFu;
    // The low eight keep bits choose the shuffle for bytes 0-7, the high eight the shuffle for
    // bytes 8-15.
    const __m128i i0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&CompactTable.Indices[m0]));
    // Indices of dropped bytes have their top bit set; adding 8 keeps it set.
    const __m128i i1 =
        _mm_add_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&CompactTable.Indices[m1])),
                     _mm_set1_epi8(8));
    // Each half stores eight bytes and advances by its count, so the second store begins right
    // after the first half's kept bytes.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(out, i0));
    d += CompactTable.Counts[m0];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_shuffle_epi8(out, i1));
    return d + CompactTable.Counts[m1];
}

// As the SSE2 loop, but the bytes that go are squeezed out with pshufb, without branches.
__attribute__((target("ssse3"))) TYencRun
YencDecodeSsse3(const std::uint8_t* src, std::size_t length, std::uint8_t* dst, bool& escapeIo)
{
    bool escape = escapeIo;
    TYencRun result;
    const __m128i cEq = _mm_set1_epi8('=');
    const __m128i cCr = _mm_set1_epi8('\r');
    const __m128i cLf = _mm_set1_epi8('\n');
    const __m128i cY = _mm_set1_epi8('y');
    const __m128i c42 = _mm_set1_epi8(42);
    const __m128i c64 = _mm_set1_epi8(64);
    const __m128i bits = _mm_set1_epi64x(0x8040201008040201LL);
    // Sends mask byte 0 to vector bytes 0-7 and mask byte 1 to bytes 8-15, in place of the SSE2
    // multiply.
    const __m128i spread = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
    std::uint8_t* d = dst;
    std::size_t i = 0;
    while (i + 16 <= length) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const unsigned eq = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cEq)));
        const unsigned crlf = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cCr), _mm_cmpeq_epi8(v, cLf))));
        if ((eq | crlf | unsigned(escape)) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_sub_epi8(v, c42));
            d += 16;
            i += 16;
            continue;
        }
        const unsigned esc = ((eq << 1) | unsigned(escape)) & 0xFFFFu;
        const unsigned y = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cY)));
        if (esc & (eq | crlf | y)) {
            if (ScalarChunk(src, i, 16, dst, d, escape, escapeIo, result))
                return result;
            i += 16;
            continue;
        }
        escape = (eq >> 15) & 1u;
        const __m128i m = _mm_shuffle_epi8(_mm_cvtsi32_si128(int(esc)), spread);
        const __m128i escBytes = _mm_cmpeq_epi8(_mm_and_si128(m, bits), bits);
        const __m128i out = _mm_sub_epi8(_mm_sub_epi8(v, c42), _mm_and_si128(escBytes, c64));
        d = CompactStore16(out, ~(eq | crlf) & 0xFFFFu, d);
        i += 16;
    }
    const TYencRun r = YencDecodeScalar(src + i, length - i, d, escape);
    escapeIo = escape;
    return {i + r.Consumed, std::size_t(d - dst) + r.Produced, r.Keyword};
}

__attribute__((target("avx2"))) TYencRun YencDecodeAvx2(const std::uint8_t* src, std::size_t length,
                                                        std::uint8_t* dst, bool& escapeIo)
{
    bool escape = escapeIo;
    TYencRun result;
    const __m256i cEq = _mm256_set1_epi8('=');
    const __m256i cCr = _mm256_set1_epi8('\r');
    const __m256i cLf = _mm256_set1_epi8('\n');
    const __m256i cY = _mm256_set1_epi8('y');
    const __m256i c42 = _mm256_set1_epi8(42);
    const __m256i c64 = _mm256_set1_epi8(64);
    const __m256i bits = _mm256_set1_epi64x(0x8040201008040201LL);
    // vpshufb works within each 128-bit lane, so the mask is put in every dword by set1 and the
    // upper lane takes bytes 2 and 3 from its own copy.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                            2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    std::uint8_t* d = dst;
    std::size_t i = 0;
    while (i + 32 <= length) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const std::uint32_t eq = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, cEq)));
        const std::uint32_t crlf = std::uint32_t(_mm256_movemask_epi8(
            _mm256_or_si256(_mm256_cmpeq_epi8(v, cCr), _mm256_cmpeq_epi8(v, cLf))));
        if ((eq | crlf | std::uint32_t(escape)) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_sub_epi8(v, c42));
            d += 32;
            i += 32;
            continue;
        }
        // The 32-bit shift drops an "=" at byte 31; escape carries it below.
        const std::uint32_t esc = (eq << 1) | std::uint32_t(escape);
        const std::uint32_t y = std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, cY)));
        if (esc & (eq | crlf | y)) {
            if (ScalarChunk(src, i, 32, dst, d, escape, escapeIo, result))
                return result;
            i += 32;
            continue;
        }
        escape = (eq >> 31) & 1u;
        __m256i out = _mm256_sub_epi8(v, c42);
        // Skipped when the chunk holds only line ends.
        if (esc != 0) {
            const __m256i m = _mm256_shuffle_epi8(_mm256_set1_epi32(int(esc)), spread);
            const __m256i escBytes = _mm256_cmpeq_epi8(_mm256_and_si256(m, bits), bits);
            out = _mm256_sub_epi8(out, _mm256_and_si256(escBytes, c64));
        }
        const std::uint32_t keep = ~(eq | crlf);
        if (keep == 0xFFFFFFFFu) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
            d += 32;
        } else {
            // Each 16-byte half is packed in turn, the low half first.
            d = CompactStore16(_mm256_castsi256_si128(out), keep & 0xFFFFu, d);
            d = CompactStore16(_mm256_extracti128_si256(out, 1), keep >> 16, d);
        }
        i += 32;
    }
    const TYencRun r = YencDecodeScalar(src + i, length - i, d, escape);
    escapeIo = escape;
    return {i + r.Consumed, std::size_t(d - dst) + r.Produced, r.Keyword};
}

// The AVX2 loop over 64 bytes, with mask registers in place of movemask and the kept bytes
// packed by vpcompressb.
__attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt"))) TYencRun
YencDecodeAvx512(const std::uint8_t* src, std::size_t length, std::uint8_t* dst, bool& escapeIo)
{
    bool escape = escapeIo;
    TYencRun result;
    const __m512i cEq = _mm512_set1_epi8('=');
    const __m512i cCr = _mm512_set1_epi8('\r');
    const __m512i cLf = _mm512_set1_epi8('\n');
    const __m512i cY = _mm512_set1_epi8('y');
    const __m512i c42 = _mm512_set1_epi8(42);
    const __m512i c64 = _mm512_set1_epi8(64);
    std::uint8_t* d = dst;
    std::size_t i = 0;
    while (i + 64 <= length) {
        const __m512i v = _mm512_loadu_si512(src + i);
        const std::uint64_t eq = _mm512_cmpeq_epi8_mask(v, cEq);
        const std::uint64_t crlf = _mm512_cmpeq_epi8_mask(v, cCr) | _mm512_cmpeq_epi8_mask(v, cLf);
        if ((eq | crlf | std::uint64_t(escape)) == 0) {
            _mm512_storeu_si512(d, _mm512_sub_epi8(v, c42));
            d += 64;
            i += 64;
            continue;
        }
        const std::uint64_t esc = (eq << 1) | std::uint64_t(escape);
        const std::uint64_t y = _mm512_cmpeq_epi8_mask(v, cY);
        if (esc & (eq | crlf | y)) {
            if (ScalarChunk(src, i, 64, dst, d, escape, escapeIo, result))
                return result;
            i += 64;
            continue;
        }
        escape = (eq >> 63) & 1u;
        __m512i out = _mm512_sub_epi8(v, c42);
        // Subtracts 64 only in the lanes whose esc bit is set.
        out = _mm512_mask_sub_epi8(out, esc, out, c64);
        const std::uint64_t keep = ~(eq | crlf);
        // A whole vector is stored; dst has the slack for it.
        _mm512_storeu_si512(d, _mm512_maskz_compress_epi8(keep, out));
        // The kept bytes number the set bits of keep.
        d += __builtin_popcountll(keep);
        i += 64;
    }
    const TYencRun r = YencDecodeScalar(src + i, length - i, d, escape);
    escapeIo = escape;
    return {i + r.Consumed, std::size_t(d - dst) + r.Produced, r.Keyword};
}

bool YencKernelAvailable(TYencKernel kernel)
{
    switch (kernel) {
    case TYencKernel::Auto:
    // The scalar loop needs no processor feature, and Auto resolves to a loop that passes these
    // checks.
    case TYencKernel::Scalar:
        return true;
    case TYencKernel::Sse2:
        return __builtin_cpu_supports("sse2");
    case TYencKernel::Ssse3:
        return __builtin_cpu_supports("ssse3");
    case TYencKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case TYencKernel::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi2");
    }
    return false;
}

TYencKernel BestYencKernel()
{
    // Widest loop first.
    if (YencKernelAvailable(TYencKernel::Avx512))
        return TYencKernel::Avx512;
    if (YencKernelAvailable(TYencKernel::Avx2))
        return TYencKernel::Avx2;
    if (YencKernelAvailable(TYencKernel::Ssse3))
        return TYencKernel::Ssse3;
    if (YencKernelAvailable(TYencKernel::Sse2))
        return TYencKernel::Sse2;
    return TYencKernel::Scalar;
}

TYencDecodeFunction YencDecodeFunctionFor(TYencKernel kernel)
{
    if (kernel == TYencKernel::Auto)
        kernel = BestYencKernel();
    // A loop this processor cannot run falls back to the scalar one.
    if (!YencKernelAvailable(kernel))
        return &YencDecodeScalar;
    switch (kernel) {
    case TYencKernel::Sse2:
        return &YencDecodeSse2;
    case TYencKernel::Ssse3:
        return &YencDecodeSsse3;
    case TYencKernel::Avx2:
        return &YencDecodeAvx2;
    case TYencKernel::Avx512:
        return &YencDecodeAvx512;
    default:
        return &YencDecodeScalar;
    }
}

const char* YencKernelName(TYencKernel kernel)
{
    switch (kernel) {
    case TYencKernel::Auto:
        // Auto reports the name of the loop it resolves to.
        return YencKernelName(BestYencKernel());
    case TYencKernel::Scalar:
        return "scalar";
    case TYencKernel::Sse2:
        return "sse2";
    case TYencKernel::Ssse3:
        return "ssse3";
    case TYencKernel::Avx2:
        return "avx2";
    case TYencKernel::Avx512:
        return "avx512";
    }
    return "scalar";
}
