// A decode killed in the middle of a file (kill -9, a power cut, an out-of-memory kill): nothing
// under the output's name holds other bytes than before the decode, and the next decode of the
// same articles ends byte for byte, leaving no temporary behind.
#include "codecs/TOutputFileWriter.h"
#include "tests/codecs/DecoderRun.h"
#include "tests/support/YEncTestEncoder.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace decoderrun;
using namespace yenctest;

namespace {

// The peer runs in a child process so SIGKILL can end it without ending the test. It gets the
// output folder first and then the input files, and it prints "started" on its standard output,
// which the test waits for.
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
    // Splits data into encoded parts of partSize bytes and writes one file per part, named in.1,
    // in.2 and so on, in the temporary folder. It returns their paths in part order.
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
    // 3,000,000 bytes in parts of 150,000 bytes give the 20 parts asserted below.
    const std::string data = RandomBytes(3000000, 77);
    const std::vector<std::string> parts = PartFiles(data, "gross.bin", 150000);
    ASSERT_EQ(parts.size(), 20u);
    const struct {
        const char* what;
        std::size_t earlierParts; // parts an earlier item already put into the file
    } cases[] = {{"new file", 0}, {"file of an earlier item", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed at the start of each case so the second case does not start with the first
        // case's finished file.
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

        QProcess peer;
        QStringList arguments{Out};
        for (const std::string& in : inputs)
            arguments << QString::fromStdString(in);
        peer.start(PeerProgram, arguments);
        ASSERT_TRUE(peer.waitForStarted(10000)) << peer.errorString().toStdString();
        QElapsedTimer waited;
        waited.start();
        // The kill is sent only after the peer reports "started", so it lands during the decode
        // and not before the peer has opened anything.
        while (!peer.readAllStandardOutput().contains("started") && waited.elapsed() < 10000)
            peer.waitForReadyRead(100);
        ASSERT_LT(waited.elapsed(), 10000) << "the peer never began its second part";
        ::kill(pid_t(peer.processId()), SIGKILL);
        ASSERT_TRUE(peer.waitForFinished(10000));
        EXPECT_EQ(peer.exitStatus(), QProcess::CrashExit) << "killed before it ended";

        // For a new file, before is still "<missing>", the marker ReadFile returns for an absent
        // file, so the name must not exist at all.
        EXPECT_TRUE(ReadFile(Out + "/gross.bin") == before)
            << "no cut file stands under the output's name";
        EXPECT_TRUE(QFile::exists(QString::fromStdString(
            TOutputFileWriter::TemporaryNameOf((Out + "/gross.bin").toStdString()))))
            << "the kill left the temporary";

        // These are the same inputs the killed run had. In the second case the 3 earlier parts
        // must still be in the file for the result to equal data.
        const TRecord again = RunDecoder(inputs, Out, TYencKernel::Auto);
        EXPECT_EQ(again.Error, "");
        EXPECT_TRUE(ReadFile(Out + "/gross.bin") == data) << "the next decode ends whole";
        // The listing includes hidden files, so a leftover temporary would show up here.
        EXPECT_EQ(OutputFolder(), QStringList{"gross.bin"}) << "and leaves no temporary";
    }
}

} // namespace
