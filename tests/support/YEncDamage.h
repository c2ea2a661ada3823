#pragma once
// The ways an article body reaches a reader damaged, as servers and relays have delivered them:
// a data byte changed, data lines lost in the middle, a header that lies about the file's size,
// the closing =yend line gone. Test-only; each takes a yEnc article body with CR LF line ends.
#include <string>
#include <vector>

namespace yencdamage {

// The body's lines, each without its CR LF.
inline std::vector<std::string> Lines(const std::string& body)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < body.size();) {
        std::size_t nl = body.find("\r\n", at);
        if (nl == std::string::npos)
            nl = body.size();
        lines.push_back(body.substr(at, nl - at));
        at = nl + 2;
    }
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

inline bool IsKeywordLine(const std::string& line)
{
    return line.rfind("=y", 0) == 0;
}

// One data character in the middle of the data changed into another plain one: the length
// stays, the CRC no longer holds.
inline std::string ChangeOneByte(const std::string& body)
{
    std::vector<std::string> lines = Lines(body);
    std::vector<std::size_t> data;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsKeywordLine(lines[i]) && !lines[i].empty())
            data.push_back(i);
    }
    std::string& line = lines[data[data.size() / 2]];
    for (std::size_t k = 1; k < line.size(); ++k) {
        const char c = line[k];
        if (line[k - 1] != '=' && c != '=' && c != '.' && c != ' ' && c != '\t') {
            line[k] = c == 'a' ? 'b' : 'a';
            break;
        }
    }
    return Join(lines);
}

// The middle third of the data lines left out; the keyword lines, =yend included, are kept.
inline std::string CutMiddle(const std::string& body)
{
    const std::vector<std::string> lines = Lines(body);
    std::vector<std::size_t> data;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsKeywordLine(lines[i]))
            data.push_back(i);
    }
    const std::size_t from = data[data.size() / 3];
    const std::size_t to = data[2 * data.size() / 3];
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < from || i >= to)
            out.push_back(lines[i]);
    }
    return Join(out);
}

// The =ybegin line's size= raised by delta bytes.
inline std::string WrongBeginSize(const std::string& body, long long delta)
{
    std::vector<std::string> lines = Lines(body);
    for (std::string& line : lines) {
        if (line.rfind("=ybegin ", 0) != 0)
            continue;
        const std::size_t at = line.find(" size=") + 6;
        const std::size_t end = line.find(' ', at);
        const long long size = std::stoll(line.substr(at, end - at));
        line.replace(at, end - at, std::to_string(size + delta));
    }
    return Join(lines);
}

// The body without its =yend line, as when a transfer ends early.
inline std::string WithoutEnd(const std::string& body)
{
    std::vector<std::string> out;
    for (const std::string& line : Lines(body)) {
        if (line.rfind("=yend", 0) != 0)
            out.push_back(line);
    }
    return Join(out);
}

} // namespace yencdamage
