#include "codecs/TUUConverter.h"
#include "codecs/WriteWhole.h"

#include "codecs/LocalFileName.h"
#include "codecs/TOutputFileWriter.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t UULineBytes = 45;
constexpr std::size_t Base64LineBytes = 57;
constexpr std::uint8_t NoValue = 0xFF;

bool IsEncoder(TAlgorithm a)
{
    return a == TAlgorithm::uuencode || a == TAlgorithm::xxencode || a == TAlgorithm::base64encode;
}

bool IsDecoder(TAlgorithm a)
{
    return a == TAlgorithm::uudecode || a == TAlgorithm::xxdecode || a == TAlgorithm::base64decode;
}

struct TDecodeTables {
    std::array<std::uint8_t, 256> UU{};
    std::array<std::uint8_t, 256> XX{};
    std::array<std::uint8_t, 256> Base64{};
    constexpr TDecodeTables()
    {
        for (unsigned c = 0; c < 256; ++c) {
            // Characters outside an alphabet count as their code minus 32, as in UU.
            UU[c] = std::uint8_t((c - 32) & 63);
            XX[c] = UU[c];
            Base64[c] = NoValue;
        }
        for (unsigned v = 0; v < 64; ++v) {
            XX[std::uint8_t(TUUConverter::XXAlphabet[v])] = std::uint8_t(v);
            Base64[std::uint8_t(TUUConverter::Base64Alphabet[v])] = std::uint8_t(v);
        }
    }
};
constexpr TDecodeTables Tables;

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in.is_open())
        throw std::runtime_error("Cannot open file \"" + path + "\"");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::string data;
    if (!ec)
        data.resize(std::size_t(size));
    in.read(data.data(), std::streamsize(data.size()));
    if (in.bad())
        throw std::runtime_error("Read error on file \"" + path + "\"");
    data.resize(std::size_t(in.gcount()));
    // A file that grew after its size was read is taken whole.
    char more[65536];
    while (in.read(more, sizeof more) || in.gcount() > 0)
        data.append(more, std::size_t(in.gcount()));
    return data;
}

// path's temporary, made anew and open for writing: what a killed run left there is its own
// and is replaced; -1 and errno when it cannot be made.
int CreateBeside(const std::string& path, std::string& temp)
{
    temp = TOutputFileWriter::TemporaryNameOf(path);
    ::unlink(temp.c_str());
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

void WriteWholeFile(const std::string& path, const std::string& data)
{
    // A folder (a header without a name) is no file to write.
    std::error_code ec;
    if (path.empty() || path.back() == '/' || std::filesystem::is_directory(path, ec))
        throw std::runtime_error("Cannot create file \"" + path + "\"");
    // Written beside and renamed into place: a cut output never stands under the file's name,
    // and a file of that name stays as it was until the new one is whole.
    std::string temp;
    const int fd = CreateBeside(path, temp);
    if (fd < 0)
        throw EUUOutputNotWritten("Cannot create file \"" + path + "\"", errno);
    int error = WriteWhole(fd, data.data(), data.size());
    // A power cut after the rename must not find the name over blocks never written.
    if (error == 0 && ::fdatasync(fd) != 0 && errno != EINVAL)
        error = errno;
    // Some file systems report a write they could not place only when the file is closed.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        throw EUUOutputNotWritten("Write error on file \"" + path + "\"", error);
    }
}

std::string BareName(const std::string& path)
{
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The position after the header line's mode, or npos. A header is a line that begins with the
// keyword and a blank; "beginning" in ordinary text is none.
std::size_t FindHeader(const std::string& in, const char* keyword)
{
    const std::size_t klen = std::strlen(keyword);
    std::size_t at = 0;
    while ((at = in.find(keyword, at)) != std::string::npos) {
        const bool lineStart = at == 0 || in[at - 1] == '\n' || in[at - 1] == '\r';
        if (lineStart && at + klen < in.size() && in[at + klen] == ' ')
            return at + klen + 1;
        at += klen;
    }
    return std::string::npos;
}

// "end" and nothing but blanks after it; a data line that only begins with "end" is data.
bool IsEndLine(const std::uint8_t* line, std::size_t len)
{
    if (len < 3 || line[0] != 'e' || line[1] != 'n' || line[2] != 'd')
        return false;
    for (std::size_t i = 3; i < len; ++i) {
        if (line[i] != ' ' && line[i] != '\t')
            return false;
    }
    return true;
}

// UU writes the values 1..63 as their code plus 32, and 0 as '`' rather than a blank.
constexpr const char* UUAlphabet =
    "`!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_";
static_assert([] {
    for (unsigned v = 1; v < 64; ++v) {
        if (UUAlphabet[v] != char(32 + v))
            return false;
    }
    return UUAlphabet[0] == '`' && UUAlphabet[64] == '\0';
}());

// Encodes count bytes as groups of four characters. A last group of 1 or 2 bytes gets 2 or 3
// characters and no fill characters.
void AppendEncodedGroups(const std::uint8_t* data, std::size_t count, const char* symbol,
                         std::string& out)
{
    const std::size_t rest = count % 3;
    const std::size_t at = out.size();
    out.resize(at + count / 3 * 4 + (rest == 0 ? 0 : rest + 1));
    char* o = out.data() + at;
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3, o += 4) {
        const unsigned b0 = data[i], b1 = data[i + 1], b2 = data[i + 2];
        o[0] = symbol[b0 >> 2];
        o[1] = symbol[((b0 & 3) << 4) | (b1 >> 4)];
        o[2] = symbol[((b1 & 15) << 2) | (b2 >> 6)];
        o[3] = symbol[b2 & 63];
    }
    if (rest == 1) {
        const unsigned b0 = data[i];
        o[0] = symbol[b0 >> 2];
        o[1] = symbol[(b0 & 3) << 4];
    } else if (rest == 2) {
        const unsigned b0 = data[i], b1 = data[i + 1];
        o[0] = symbol[b0 >> 2];
        o[1] = symbol[((b0 & 3) << 4) | (b1 >> 4)];
        o[2] = symbol[(b1 & 15) << 2];
    }
}

std::size_t SkipLineBreaks(const std::uint8_t* s, std::size_t n, std::size_t pos)
{
    while (pos < n && (s[pos] == '\r' || s[pos] == '\n'))
        ++pos;
    return pos;
}

std::size_t LineEnd(const std::uint8_t* s, std::size_t n, std::size_t pos)
{
    while (pos < n && s[pos] != '\r' && s[pos] != '\n')
        ++pos;
    return pos;
}

// Reads the rest of a header line from just after its keyword: the mode (not used) and the file
// name, without quotes. Returns the position of the line's end.
std::size_t ReadHeaderName(const std::uint8_t* s, std::size_t n, std::size_t pos, std::string& name)
{
    while (pos < n && s[pos] != ' ' && s[pos] != '\n')
        ++pos;
    if (pos < n && s[pos] == ' ')
        ++pos;
    std::string raw;
    while (pos < n && s[pos] != '\n') {
        if (s[pos] != '\r' && s[pos] != '"')
            raw += char(s[pos]);
        ++pos;
    }
    name = FittingName(BareName(LocalFileName(raw)), TNameCut::Middle);
    return pos;
}

// Characters outside the alphabet are skipped; '=' ends the line's data.
void DecodeBase64Line(const std::uint8_t* line, std::size_t len,
                      const std::array<std::uint8_t, 256>& table, std::string& out)
{
    unsigned acc = 0, have = 0;
    for (std::size_t i = 0; i < len; ++i) {
        if (line[i] == '=')
            break;
        const std::uint8_t v = table[line[i]];
        if (v == NoValue)
            continue;
        acc = (acc << 6) | v;
        if (++have == 4) {
            out += char(acc >> 16);
            out += char(acc >> 8);
            out += char(acc);
            acc = 0;
            have = 0;
        }
    }
    // A short last group of n characters (fill characters or none) gives n - 1 bytes.
    if (have >= 2) {
        acc <<= 6 * (4 - have);
        out += char(acc >> 16);
        if (have == 3)
            out += char(acc >> 8);
    }
}

// The length character says how many bytes the line holds; characters missing at the line's end
// count as 0.
void DecodeUULine(const std::uint8_t* line, std::size_t len,
                  const std::array<std::uint8_t, 256>& table, std::string& out)
{
    if (len == 0)
        return;
    std::size_t count = table[line[0]];
    std::size_t i = 1;
    while (count > 0) {
        unsigned x[4] = {0, 0, 0, 0};
        for (unsigned j = 0; j < 4 && i + j < len; ++j)
            x[j] = table[line[i + j]];
        i += 4;
        const char bytes[3] = {char((x[0] << 2) | (x[1] >> 4)),
                               char(((x[1] & 15) << 4) | (x[2] >> 2)),
                               char(((x[2] & 3) << 6) | x[3])};
        const std::size_t take = std::min<std::size_t>(3, count);
        out.append(bytes, take);
        count -= take;
    }
}

} // namespace

void TUUConverter::SetActive(bool value)
{
    if (!value || FActive)
        return;
    FActive = true;
    try {
        Convert();
    } catch (...) {
        FActive = false;
        throw;
    }
    FActive = false;
}

void TUUConverter::Progress(std::size_t produced, std::size_t capacity) const
{
    if (!OnProgress || capacity == 0)
        return;
    const int percent = int(std::uint64_t(produced) * 100 / capacity);
    if (percent == FLastPercent)
        return;
    FLastPercent = percent;
    OnProgress(percent);
}

void TUUConverter::Convert()
{
    if (InputFile.empty())
        throw EUUCode("InputFileName is empty");
    if (!IsDecoder(Algorithm) && OutputFile.empty())
        throw EUUCode("OutputFileName is empty");
    FLastPercent = -1;
    const std::string input = ReadWholeFile(InputFile);
    std::string output;
    if (Algorithm == TAlgorithm::filecopy) {
        output = input;
    } else if (IsEncoder(Algorithm)) {
        output = Encode(input, BareName(InputFile));
    } else {
        std::string name;
        output = Decode(input, name);
        if (Headers) {
            std::string dir = OutputDir;
            if (!dir.empty() && dir.back() != '/')
                dir += '/';
            OutputFile = dir + name;
        }
        if (OutputFile.empty())
            throw EUUCode("OutputFileName is empty");
    }
    WriteWholeFile(OutputFile, output);
    if (OnProgress)
        OnProgress(100);
}

std::string TUUConverter::Encode(const std::string& input, const std::string& name) const
{
    const bool base64 = Algorithm == TAlgorithm::base64encode;
    const char* symbol = base64                              ? Base64Alphabet
                         : Algorithm == TAlgorithm::xxencode ? XXAlphabet
                                                             : UUAlphabet;
    const char* eol = UnixCRLF == TUnixCRLF::CRLF ? "\r\n" : "\n";
    const std::size_t size = input.size();
    const std::size_t b = size + 3;
    const std::size_t capacity = b / 3 + b + b / 15 + 32;
    std::string out;
    out.reserve(capacity);
    Progress(0, capacity);

    if (Headers) {
        char header[64];
        std::snprintf(header, sizeof header, base64 ? Base64HeaderFormat : UUHeaderFormat,
                      int(FileMode), "");
        out += header;
        out += name;
        out += eol;
    }
    const std::size_t perLine = base64 ? Base64LineBytes : UULineBytes;
    const auto* data = reinterpret_cast<const std::uint8_t*>(input.data());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t count = std::min(perLine, size - pos);
        if (!base64)
            out += symbol[count];
        AppendEncodedGroups(data + pos, count, symbol, out);
        out += eol;
        Progress(out.size(), capacity);
        pos += count;
        if (count < perLine)
            break;
    }
    if (Headers) {
        out += Trailer;
        out += eol;
    }
    Progress(out.size(), capacity);
    return out;
}

std::string TUUConverter::Decode(const std::string& input, std::string& name) const
{
    const bool base64 = Algorithm == TAlgorithm::base64decode;
    const bool xx = Algorithm == TAlgorithm::xxdecode;
    const std::array<std::uint8_t, 256>& table =
        base64 ? Tables.Base64 : (xx ? Tables.XX : Tables.UU);
    const std::size_t n = input.size();
    const std::size_t capacity = n + 3;
    const auto* s = reinterpret_cast<const std::uint8_t*>(input.data());
    std::string out;
    out.reserve(n / 4 * 3 + 3);
    Progress(0, capacity);
    name.clear();
    FEndLineFound = false;

    std::size_t pos = 0;
    if (Headers) {
        pos = FindHeader(input, base64 ? "begin-base64" : "begin");
        if (pos == std::string::npos) {
            Progress(0, capacity);
            return out;
        }
        pos = ReadHeaderName(s, n, pos, name);
    }
    pos = SkipLineBreaks(s, n, pos);
    while (pos < n) {
        const std::size_t e = LineEnd(s, n, pos);
        if (IsEndLine(s + pos, e - pos)) {
            FEndLineFound = true;
            break;
        }
        if (base64)
            DecodeBase64Line(s + pos, e - pos, table, out);
        else
            DecodeUULine(s + pos, e - pos, table, out);
        pos = SkipLineBreaks(s, n, e);
        Progress(out.size(), capacity);
    }
    Progress(out.size(), capacity);
    return out;
}
