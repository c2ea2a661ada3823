#pragma once
// A minimal yEnc encoder for the test server: one file cut into parts of a given size, each as
// a multi-part yEnc article body. Test-only; the program's decoders live in engine/codecs.
#include <cstdint>
#include <string>
#include <vector>

struct TYEncTestPart {
    std::string Body; // lines ended by CR LF, not dot-stuffed
    size_t Begin = 0; // 1-based, as "=ypart begin="
    size_t End = 0;
};

std::vector<TYEncTestPart> YEncEncodeParts(const std::string& name, const std::string& data,
                                           size_t partSize, int lineLength = 128);
