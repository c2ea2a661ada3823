// The output writer's temporary: until Commit nothing of the run stands under the output's
// name, a file already there is continued as it stands, a leftover of a killed run is replaced,
// and a run that fails leaves neither a temporary nor a changed output.
#include "codecs/TOutputFileWriter.h"
#include "tests/codecs/DecoderRun.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace decoderrun;

namespace {

// Gives each test its own temporary folder, with helpers that write files, hand text to a writer
// as the decoder would, and list the folder's entries sorted so they can be compared exactly.
class OutputFileWriter : public ::testing::Test
{
protected:
    QTemporaryDir Temp;
    std::string Path(const char* name) const { return Temp.filePath(name).toStdString(); }
    static std::string Read(const std::string& path)
    {
        return ReadFile(QString::fromStdString(path));
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        WriteFile(QString::fromStdString(path), bytes);
    }
    // Writes text at offset, as the decoder hands over a block.
    static void WriteAt(TOutputFileWriter& w, const std::string& text, std::int64_t offset)
    {
        // The text is copied into a block taken from the writer, and the block is moved back with
        // its length and file offset. The text must not be longer than the block FreeBlock
        // returns.
        TOutputFileWriter::TBuffer block = w.FreeBlock();
        std::memcpy(block.get(), text.data(), text.size());
        w.Write(std::move(block), text.size(), offset);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        // directory_iterator also lists hidden entries, so a temporary whose name starts with a
        // dot shows up here.
        for (const auto& e : std::filesystem::directory_iterator(Temp.path().toStdString()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(OutputFileWriter, NothingStandsUnderTheNameUntilCommit)
{
    // In the earlier-run case PART2 lands at offset 5 of "part1...tail" and replaces bytes 5 to 9,
    // giving "part1PART2il". In the new-file case "..." fills offsets 0 to 2 and PART2 follows at
    // 3, giving "...PART2". The mode is used only when a file exists beforehand.
    const struct {
        const char* what;
        std::string before; // "" : no file of that name
        mode_t mode;
        std::string after;
    } cases[] = {
        {"new file", "", 0, "...PART2"},
        {"file of an earlier run", "part1...tail", 0640, "part1PART2il"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = Path("out.bin");
        std::filesystem::remove(out);
        if (!c.before.empty()) {
            Put(out, c.before);
            ASSERT_EQ(::chmod(out.c_str(), c.mode), 0);
        }
        TOutputFileWriter w(64, 2);
        ASSERT_TRUE(w.OpenTemporary(out));
        // Length reports the size of the existing file, because the temporary starts from the
        // file's current contents. That is why the merged result above keeps the old bytes around
        // the new ones.
        EXPECT_EQ(w.Created(), c.before.empty());
        EXPECT_EQ(w.Length(), std::int64_t(c.before.size())) << "the run goes on in the file";
        if (c.before.empty())
            WriteAt(w, "...", 0);
        WriteAt(w, "PART2", 5 - (c.before.empty() ? 2 : 0));
        // These reads come after Drain and before Commit. The output's name still holds the
        // earlier bytes or nothing, while the temporary already holds the merged result.
        w.Drain();
        EXPECT_EQ(Read(out), c.before.empty() ? "<missing>" : c.before) << "before the commit";
        EXPECT_EQ(Read(TOutputFileWriter::TemporaryNameOf(out)), c.after);

        EXPECT_TRUE(w.Commit());
        EXPECT_EQ(Read(out), c.after);
        EXPECT_EQ(Names(), std::vector<std::string>{"out.bin"}) << "no temporary is left";
        if (!c.before.empty()) {
            struct stat st {
            };
            ASSERT_EQ(::stat(out.c_str(), &st), 0);
            // Masking with 07777 compares only the permission bits and ignores the file-type bits
            // in st_mode.
            EXPECT_EQ(st.st_mode & 07777, c.mode) << "the output keeps its mode";
        }
    }
}

TEST_F(OutputFileWriter, LeftoverOfAKilledRunIsReplacedNotFollowed)
{
    const std::string out = Path("film.mkv");
    const std::string temp = TOutputFileWriter::TemporaryNameOf(out);
    const struct {
        const char* what;
        bool asLink;
    } cases[] = {{"cut temporary", false}, {"temporary that is a link", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(temp);
        Put(Path("elsewhere"), "keep me");
        if (c.asLink)
            std::filesystem::create_symlink(Path("elsewhere"), temp);
        else
            Put(temp, std::string(1000, 'x'));
        TOutputFileWriter w(64, 2);
        ASSERT_TRUE(w.OpenTemporary(out));
        WriteAt(w, "whole", 0);
        ASSERT_TRUE(w.Commit());
        // Exactly "whole" shows the leftover's 1000 bytes were not kept as a base. "keep me" shows
        // nothing was written through the link.
        EXPECT_EQ(Read(out), "whole");
        EXPECT_EQ(Read(Path("elsewhere")), "keep me");
        // symlink_status does not follow the link, so a dangling link left under the temporary
        // name would also fail this check.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp)));
        std::filesystem::remove(out);
    }
}

TEST_F(OutputFileWriter, DiscardRemovesTheTemporaryAndKeepsTheOutput)
{
    const std::string out = Path("keep.bin");
    Put(out, "finished before");
    TOutputFileWriter w(64, 2);
    ASSERT_TRUE(w.OpenTemporary(out));
    WriteAt(w, "CHANGED", 0);
    w.Discard();
    EXPECT_EQ(Read(out), "finished before");
    EXPECT_EQ(Names(), std::vector<std::string>{"keep.bin"});

    // A new open of the writer counts a temporary it never committed as not whole.
    ASSERT_TRUE(w.OpenTemporary(out));
    WriteAt(w, "CHANGED", 0);
    // Open writes other.bin under its own name. Opening it drops the uncommitted temporary of
    // keep.bin, and Close leaves other.bin with no temporary beside it.
    ASSERT_TRUE(w.Open(Path("other.bin")));
    w.Close();
    EXPECT_EQ(Read(out), "finished before");
    EXPECT_EQ(Names(), (std::vector<std::string>{"keep.bin", "other.bin"}));
}

TEST_F(OutputFileWriter, FullDiskFailsTheCommitAndLeavesNoTemporary)
{
    // A 64 KiB file system of its own lets the test reach a full disk. Where it cannot be mounted,
    // the test is skipped.
    TSmallFileSystem small(Temp.path(), 64 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "no file system of its own: " << small.Error().toStdString();
    const std::string out = Path("big.bin");
    const struct {
        const char* what;
        std::string before;
    } cases[] = {{"new file", ""}, {"file of an earlier run", std::string(8000, 'e')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(out);
        if (!c.before.empty())
            Put(out, c.before);
        TOutputFileWriter w(16 * 1024, 2);
        ASSERT_TRUE(w.OpenTemporary(out));
        const std::string block(16 * 1024, 'b');
        // Eight 16 KiB blocks make 128 KiB, twice the file system's size, so the run cannot fit
        // and Commit must report the failure.
        for (int n = 0; n < 8; ++n)
            WriteAt(w, block, std::int64_t(n) * std::int64_t(block.size()));
        EXPECT_FALSE(w.Commit());
        std::string failed;
        int error = 0;
        // Failed returns the output's name, not the temporary's, together with the error number of
        // the failure.
        EXPECT_TRUE(w.Failed(failed, &error));
        EXPECT_EQ(failed, out);
        EXPECT_EQ(error, ENOSPC);
        EXPECT_EQ(Read(out), c.before.empty() ? "<missing>" : c.before);
        EXPECT_FALSE(std::filesystem::exists(TOutputFileWriter::TemporaryNameOf(out)));
    }
}

TEST_F(OutputFileWriter, TemporaryNameLiesBesideAndFitsTheFolder)
{
    const std::string folder = Temp.path().toStdString() + "/";
    // This name plus the leading dot and ".mv-part" would pass 255 bytes, so the temporary name
    // has to be shortened and only its shape is checked.
    const std::string longName = std::string(120, 'a') + std::string(60, 'z') + "ä€" +
                                 std::string(60, 'q') + ".bin"; // 250 bytes
    const struct {
        std::string name;
        std::string temp; // "" : only its shape is checked
    } cases[] = {
        {"file.bin", ".file.bin.mv-part"},
        {"noext", ".noext.mv-part"},
        {longName, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string temp = TOutputFileWriter::TemporaryNameOf(folder + c.name);
        // rfind from position 0 can match only at the start, so this checks that the temporary's
        // path begins with the output's folder.
        ASSERT_EQ(temp.rfind(folder, 0), 0u) << "in the same folder";
        const std::string name = temp.substr(folder.size());
        if (!c.temp.empty()) {
            EXPECT_EQ(name, c.temp);
        }
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.front(), '.');
        EXPECT_EQ(name.substr(name.size() - 8), ".mv-part");
        // The same output always gives the same temporary name, and the killed-run tests rely on
        // this to place a leftover where the next run will meet it. A different name gives a
        // different temporary.
        EXPECT_EQ(TOutputFileWriter::TemporaryNameOf(folder + c.name), temp) << "always the same";
        EXPECT_NE(TOutputFileWriter::TemporaryNameOf(folder + c.name + "x"), temp);
        // The folder takes it.
        TOutputFileWriter w(64, 1);
        ASSERT_TRUE(w.OpenTemporary(folder + c.name)) << std::strerror(w.OpenError());
        EXPECT_TRUE(w.Commit());
        EXPECT_TRUE(std::filesystem::exists(folder + c.name));
    }
}

TEST_F(OutputFileWriter, DeviceUnderTheNameIsWrittenItself)
{
    // A device cannot be cut, and a temporary could not be renamed over it into the same thing.
    const std::string out = Path("sink");
    // The output name is a link to /dev/null, so the write must go through the link and the link
    // itself must survive the commit.
    std::filesystem::create_symlink("/dev/null", out);
    TOutputFileWriter w(64, 1);
    ASSERT_TRUE(w.OpenTemporary(out));
    WriteAt(w, "gone", 0);
    EXPECT_TRUE(w.Commit());
    EXPECT_TRUE(std::filesystem::is_symlink(out));
    EXPECT_EQ(Names(), std::vector<std::string>{"sink"});
}

} // namespace

namespace {

TEST_F(OutputFileWriter, HolesOfTheFileStayHolesInTheTemporary)
{
    // A file of a few parts may stand at its full length of gigabytes (an earlier item): the
    // copy must not write its gaps out.
    const std::string out = Path("sparse.bin");
    // The file is 1 GiB long, but only its first 4 and last 4 bytes hold data.
    const std::int64_t length = std::int64_t(1) << 30;
    Put(out, "head");
    std::filesystem::resize_file(out, std::uintmax_t(length));
    TOutputFileWriter w(64, 1);
    ASSERT_TRUE(w.OpenTemporary(out));
    EXPECT_EQ(w.Length(), length);
    WriteAt(w, "tail", length - 4);
    ASSERT_TRUE(w.Commit());
    struct stat st {
    };
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, length);
    // st_blocks counts 512-byte units. Less than 1 MiB allocated means the gigabyte between head
    // and tail was not written out.
    EXPECT_LT(std::int64_t(st.st_blocks) * 512, std::int64_t(1) << 20) << "the gap stays a hole";
    std::ifstream in(out, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "head");
}

} // namespace
