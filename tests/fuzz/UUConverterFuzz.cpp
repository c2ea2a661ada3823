// libFuzzer target: the UU, XX and Base64 decoders on arbitrary text, and each encoder's output
// decoded back to the input bytes. A round trip that changes the bytes aborts.
#include "codecs/TUUConverter.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const struct {
        TAlgorithm encode, decode;
    } pairs[] = {{TAlgorithm::uuencode, TAlgorithm::uudecode},
                 {TAlgorithm::xxencode, TAlgorithm::xxdecode},
                 {TAlgorithm::base64encode, TAlgorithm::base64decode}};
    for (const auto& p : pairs) {
        for (const bool headers : {true, false}) {
            TUUConverter dec;
            dec.Algorithm = p.decode;
            dec.Headers = headers;
            std::string name;
            (void)dec.Decode(bytes, name);

            TUUConverter enc;
            enc.Algorithm = p.encode;
            enc.Headers = headers;
            enc.UnixCRLF = size % 2 ? TUnixCRLF::LF : TUnixCRLF::CRLF;
            const std::string text = enc.Encode(bytes, "f.bin");
            if (dec.Decode(text, name) != bytes)
                std::abort();
        }
    }
    return 0;
}
