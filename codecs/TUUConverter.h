#pragma once
// Converts one whole file: encodes it into UU, XX or Base64 text with an optional "begin" header
// and "end" trailer line, decodes such text back into a file, or copies it. Synchronous:
// SetActive(true) reads the input, converts it in memory, writes the output and returns.
#include "codecs/OutputNotWritten.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

class EUUCode : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The output file could not be created or written whole; nothing of it stands under its name
// (TOutputNotWritten), and a file of that name that was there before is unchanged.
class EUUOutputNotWritten : public EUUCode, public TOutputNotWritten
{
public:
    EUUOutputNotWritten(const std::string& message, int systemError)
        : EUUCode(message), TOutputNotWritten(systemError)
    {
    }
};

enum class TAlgorithm {
    filecopy,
    uuencode,
    uudecode,
    xxencode,
    xxdecode,
    base64encode,
    base64decode
};

enum class TUnixCRLF { CRLF, LF };

class TUUConverter
{
public:
    using TProgressEvent = std::function<void(int percent)>;

    static constexpr const char* UUHeaderFormat = "begin %.4d %s";
    static constexpr const char* Base64HeaderFormat = "begin-base64 %.4d %s";
    static constexpr const char* Trailer = "end";
    static constexpr const char* XXAlphabet =
        "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr const char* Base64Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    TUUConverter() = default;

    bool Active() const { return FActive; }
    // true runs one conversion; false does nothing.
    void SetActive(bool value);

    TAlgorithm Algorithm = TAlgorithm::filecopy;
    // Written into an encoder's header line with at least four digits (644 as "0644").
    std::uint16_t FileMode = 644;
    // Encoders write header and trailer; decoders find the header and take the name from it.
    bool Headers = true;
    std::string InputFile;
    // For decoders with Headers it is set from OutputDir and the header's name.
    std::string OutputFile;
    std::string OutputDir;
    TUnixCRLF UnixCRLF = TUnixCRLF::CRLF;
    TProgressEvent OnProgress;

    // The conversions themselves, on bytes in memory. name is the bare file name for an
    // encoder's header; a decoder with headers returns the header's bare name in name.
    std::string Encode(const std::string& input, const std::string& name) const;
    // Without a header line (headers on) nothing is decoded and name is empty.
    std::string Decode(const std::string& input, std::string& name) const;
    // The last decode ended at an "end" line; without one the data may have been cut short
    // (its last article never came).
    bool EndLineFound() const { return FEndLineFound; }

private:
    void Convert();
    void Progress(std::size_t produced, std::size_t capacity) const;

    bool FActive = false;
    mutable int FLastPercent = -1;
    mutable bool FEndLineFound = false;
};
