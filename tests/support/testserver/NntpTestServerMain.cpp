// mv_nntp_testserver: serves every file of a folder as yEnc articles over the NNTP test server
// and writes an NZB of them, for the demo and for benchmarks on loopback.
//
//   mv_nntp_testserver --folder DIR --nzb OUT.nzb [--segment-size BYTES] [--tls]
//                      [--ca-out FILE] [--user NAME --pass WORD] [--one-write] [--inn]
//                      [--endless] [--idle-timeout SECONDS] [--close-on-body N|all]
//                      [--command-log FILE]
//
// --inn posts the articles to a throwaway INN of its own (inn2) instead, reading behind the
// login, and serves nothing itself; with --tls INN has a second reader that speaks TLS from the
// first byte (the test CA's certificate, which --ca-out writes), otherwise tls=0.
// --close-on-body closes the connection on every BODY of the N-th article (counted over all
// files), or of every article, before any byte of the reply: a server or firewall that resets on
// one message-id, or an account blocked for downloads.
// --idle-timeout closes a session that sent no command for that long, as providers do (INN:
// its clienttimeout).
// --command-log writes the command lines received so far into FILE, one a line, whenever a line
// comes on the standard input and when it ends (to see what a client asked, and how often).
// Prints "plain=<port> tls=<port>" once it listens; ends when its standard input closes.
#include "tests/support/InnServer.h"
#include "tests/support/NntpTestServer.h"
#include "tests/support/YEncTestEncoder.h"

#include <dirent.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string Arg(int argc, char** argv, const std::string& name, const std::string& fallback = {})
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name)
            return argv[i + 1];
    }
    return fallback;
}

bool Flag(int argc, char** argv, const std::string& name)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == name)
            return true;
    }
    return false;
}

std::string Xml(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = Arg(argc, argv, "--folder");
    const std::string nzbPath = Arg(argc, argv, "--nzb");
    if (folder.empty() || nzbPath.empty()) {
        std::cerr
            << "usage: mv_nntp_testserver --folder DIR --nzb OUT.nzb [--segment-size N] [--tls] "
               "[--ca-out FILE] [--user NAME --pass WORD] [--one-write] [--inn] "
               "[--idle-timeout SECONDS] [--close-on-body N|all] [--names FILE]\n";
        return 2;
    }
    const size_t segmentSize = std::stoul(Arg(argc, argv, "--segment-size", "768000"));
    TNntpTestServer server;
    TNntpTestServer::TSession session;
    session.User = Arg(argc, argv, "--user", session.User);
    session.Password = Arg(argc, argv, "--pass", session.Password);
    // --one-write: every reply in one write with TCP_NODELAY, in place of INN's way of writing.
    session.InnWrites = !Flag(argc, argv, "--one-write");
    const int idleSeconds = std::stoi(Arg(argc, argv, "--idle-timeout", "0"));
    session.IdleCloseMs = idleSeconds * 1000;
    server.SetSession(session);

    std::ostringstream nzb;
    // File names are written as the file system gives them: UTF-8.
    nzb << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
           "<nzb xmlns=\"http://www.newzbin.com/DTD/2003/nzb\">\n";
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        std::cerr << "cannot open " << folder << "\n";
        return 1;
    }
    const bool inn = Flag(argc, argv, "--inn");
    // --names FILE: lines "file name<TAB>name in the post", for posts whose names no local file
    // can carry (longer than 255 bytes, say).
    std::map<std::string, std::string> postNames;
    if (const std::string namesPath = Arg(argc, argv, "--names"); !namesPath.empty()) {
        std::ifstream names(namesPath, std::ios::binary);
        for (std::string line; std::getline(names, line);) {
            const size_t tab = line.find('\t');
            if (tab != std::string::npos)
                postNames[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
    std::vector<std::string> posts;
    int fileNo = 0;
    // The articles also form the group the NZB names, for a newsreader to list and read.
    std::vector<std::string> overview;
    while (dirent* e = readdir(dir)) {
        const std::string fileName = e->d_name;
        std::ifstream in(folder + "/" + fileName, std::ios::binary);
        if (fileName == "." || fileName == ".." || !in)
            continue;
        const auto renamed = postNames.find(fileName);
        const std::string name = renamed == postNames.end() ? fileName : renamed->second;
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (data.empty() && in.bad())
            continue;
        ++fileNo;
        const auto parts = YEncEncodeParts(name, data, segmentSize);
        nzb << " <file poster=\"test@example.invalid\" date=\"1700000000\" subject=\""
            << Xml("\"" + name + "\" yEnc (1/" + std::to_string(parts.size()) + ")") << "\">\n"
            << "  <groups><group>alt.binaries.test</group></groups>\n  <segments>\n";
        for (size_t k = 0; k < parts.size(); ++k) {
            const std::string id = "part" + std::to_string(k + 1) + "of" +
                                   std::to_string(parts.size()) + ".f" + std::to_string(fileNo) +
                                   "@mv.test";
            const std::string subject = "\"" + name + "\" yEnc (" + std::to_string(k + 1) + "/" +
                                        std::to_string(parts.size()) + ")";
            if (inn)
                posts.push_back(TInnServer::Article("alt.binaries.test", "<" + id + ">", subject,
                                                    parts[k].Body));
            else
                server.AddArticle("<" + id + ">", parts[k].Body,
                                  {"Subject: " + subject, "From: test@example.invalid",
                                   "Message-ID: <" + id + ">"});
            overview.push_back(std::to_string(overview.size() + 1) + "\t\"" + name + "\" yEnc (" +
                               std::to_string(k + 1) + "/" + std::to_string(parts.size()) +
                               ")\ttest@example.invalid\tTue, 14 Nov 2023 22:13:20 +0000\t<" + id +
                               ">\t\t" + std::to_string(parts[k].Body.size()) + "\t0");
            nzb << "   <segment bytes=\"" << parts[k].Body.size() << "\" number=\"" << k + 1
                << "\">" << Xml(id) << "</segment>\n";
        }
        nzb << "  </segments>\n </file>\n";
    }
    closedir(dir);
    server.AddGroup("alt.binaries.test", 1, static_cast<int>(overview.size()), overview);
    // --endless: a peer that never ends a reply (to watch the program's memory): every BODY,
    // LIST and OVER answer goes on with short lines for 4 GiB or until the client hangs up.
    if (Flag(argc, argv, "--endless")) {
        constexpr size_t endless = size_t(4) << 30;
        TNntpFault body{TNntpFault::Kind::EndlessLines, "", endless};
        body.Line = std::string(80, 'e') + "\r\n";
        for (size_t n = 1; n <= overview.size(); ++n) {
            const std::string& o = overview[n - 1];
            const size_t at = o.find("\t<");
            server.AddFault(o.substr(at + 1, o.find('\t', at + 1) - at - 1), "BODY", 0, body);
        }
        TNntpTestServer::TNewsreaderScript script;
        script.ListFault = script.OverFault = "endlesslines";
        script.EndlessLine = "alt.binaries.endlos 9 1 y\r\n";
        script.EndlessBytes = endless;
        server.SetNewsreaderScript(script);
    }
    const std::string closeOnBody = Arg(argc, argv, "--close-on-body");
    for (size_t n = 1; !closeOnBody.empty() && n <= overview.size(); ++n) {
        if (closeOnBody != "all" && std::to_string(n) != closeOnBody)
            continue;
        const std::string& o = overview[n - 1];
        const size_t at = o.find("\t<");
        server.AddFault(o.substr(at + 1, o.find('\t', at + 1) - at - 1), "BODY", 0,
                        {TNntpFault::Kind::Close, ""});
    }
    nzb << "</nzb>\n";
    std::ofstream(nzbPath, std::ios::binary) << nzb.str();

    if (inn) {
        TInnServer real;
        real.SetClientTimeout(idleSeconds);
        real.SetTls(Flag(argc, argv, "--tls"));
        if (!real.Start(session.User, session.Password, {"alt.binaries.test"}) ||
            !real.Post(posts)) {
            std::cerr << "INN: " << (real.Error().empty() ? "posting failed" : real.Error())
                      << "\n";
            return 1;
        }
        posts.clear();
        if (const std::string caOut = Arg(argc, argv, "--ca-out"); !caOut.empty())
            std::ofstream(caOut, std::ios::binary) << TestPki().CaCertPem;
        std::cout << "plain=" << real.Port() << " tls=" << real.TlsPort() << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }
    server.Start(Flag(argc, argv, "--tls"));
    const std::string caOut = Arg(argc, argv, "--ca-out");
    if (!caOut.empty())
        std::ofstream(caOut, std::ios::binary) << TestPki().CaCertPem;
    std::cout << "plain=" << server.PlainPort() << " tls=" << server.TlsPort() << std::endl;
    const std::string commandLog = Arg(argc, argv, "--command-log");
    const auto writeLog = [&] {
        if (commandLog.empty())
            return;
        std::ofstream log(commandLog, std::ios::binary | std::ios::trunc);
        for (const std::string& command : server.CommandLines())
            log << command << "\n";
    };
    std::string line;
    while (std::getline(std::cin, line))
        writeLog();
    writeLog();
    server.Stop();
    return 0;
}
