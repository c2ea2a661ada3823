// A decode killed in the middle of a file (kill -9, a power cut, an out-of-memory kill): nothing
// under the output's name holds other bytes than before the decode, and the next decode of the
// same articles ends byte for byte, leaving no temporary behind.
#include "codecs/TOutputFileWriter.h"
#include "tests/codecs/DecoderRun.h"
#include "tests/support/YEncTestEncoder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace decoderrun;
using namespace yenctest;

namespace {

const QString PeerProgram = QStringLiteral(MV_BUILD_DIR "/tests/support/decode_peer");

class DecodeKill : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    QString Out;
    void SetUp() override
    {
        Out = Temp.filePath("out");
        QDir().mkpath(Out);
    }
    std::vector<std::string> PartFiles(const std::string& data, const std::string& name,
                                       std::size_t partSize)
    {
        std::vector<std::string> files;
        for (int p = 1; p <= PartCount(data.size(), partSize); ++p) {
            const QString path = Temp.filePath(QString("in.%1").arg(p));
            WriteFile(path, Part(data, name, p, partSize));
            files.push_back(path.toStdString());
        }
        return files;
    }
    QStringList OutputFolder() const
    {
        return QDir(Out).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(DecodeKill, KilledMidFileLeavesTheNameAsBeforeAndTheNextDecodeEndsWhole)
{
    const std::string data = RandomBytes(3000000, 77);
    const std::vector<std::string> parts = PartFiles(data, "gross.bin", 150000);
    ASSERT_EQ(parts.size(), 20u);
    const struct {
        const char* what;
        std::size_t earlierParts; // parts an earlier item already put into the file
    } cases[] = {{"new file", 0}, {"file of an earlier item", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Out + "/gross.bin");
        std::vector<std::string> inputs(parts.begin() + std::ptrdiff_t(c.earlierParts),
                                        parts.end());
        std::string before = "<missing>";
        if (c.earlierParts > 0) {
            const std::vector<std::string> earlier(parts.begin(),
                                                   parts.begin() + std::ptrdiff_t(c.earlierParts));
            ASSERT_EQ(RunDecoder(earlier, Out, TYencKernel::Auto).Error, "");
            before = ReadFile(Out + "/gross.bin");
        }

        // A plain fork and exec: the sanitizer builds follow those, where the child of a
        // process start that shares the parent's memory until its exec would confuse them.
        std::vector<std::string> argv{PeerProgram.toStdString(), Out.toStdString()};
        argv.insert(argv.end(), inputs.begin(), inputs.end());
        std::vector<char*> args;
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(ready[1], STDOUT_FILENO);
            ::close(ready[0]);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(ready[1]);
        // The peer says "started" once it is inside its second part; a bounded wait for it.
        std::string said;
        pollfd wait{ready[0], POLLIN, 0};
        for (int i = 0; i < 100 && said.find("started") == std::string::npos; ++i) {
            if (::poll(&wait, 1, 100) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(ready[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            said.append(buffer, std::size_t(n));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(ready[0]);
        ASSERT_NE(said.find("started"), std::string::npos)
            << "the peer never began its second part";
        EXPECT_TRUE(WIFSIGNALED(status)) << "killed before it ended";

        EXPECT_TRUE(ReadFile(Out + "/gross.bin") == before)
            << "no cut file stands under the output's name";
        EXPECT_TRUE(QFile::exists(QString::fromStdString(
            TOutputFileWriter::TemporaryNameOf((Out + "/gross.bin").toStdString()))))
            << "the kill left the temporary";

        const TRecord again = RunDecoder(inputs, Out, TYencKernel::Auto);
        EXPECT_EQ(again.Error, "");
        EXPECT_TRUE(ReadFile(Out + "/gross.bin") == data) << "the next decode ends whole";
        EXPECT_EQ(OutputFolder(), QStringList{"gross.bin"}) << "and leaves no temporary";
    }
}

} // namespace
