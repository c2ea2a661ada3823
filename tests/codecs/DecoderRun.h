/*
 * Drives one TyDecoder run over a list of input files and captures what it reports into a TRecord.
 * Also provides byte-level file helpers and the list of yEnc kernels this machine can run.
 * RunDecoder wires each decoder callback to add a line of text to Events or Traces, runs the
 * decode inside SetActive, and then copies the decoder's result getters into the record. Tests can
 * then compare whole runs as strings and numbers.
 */
#pragma once
// Runs a TyDecoder over input files and records everything it reports: events, trace texts,
// notices, the results it leaves behind and the output files' bytes.
#include "codecs/TyDecoder.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace decoderrun {

// Holds the outcome of one RunDecoder call. Values holds, in this order, TotalParts, PartNo,
// PartCRC32, FileCRC32, CalcPartCRC32, CalcFileCRC32, PartSize and FileSize.
struct TRecord {
    std::vector<std::string> Events;
    std::vector<std::string> Traces;
    std::string Error;
    std::string OutputFileName;
    std::string CorruptReason;
    bool FileCorrupt = false;
    bool MultiPart = false;
    std::string Filename;
    std::int64_t Values[8] = {};

    // Joins the result fields into one line so a test can compare all of a run's results with a
    // single string. Booleans show as 0 or 1.
    std::string Results() const
    {
        std::string s = "corrupt=" + std::to_string(FileCorrupt) + " reason=" + CorruptReason +
                        " multi=" + std::to_string(MultiPart) + " name=" + Filename;
        for (const std::int64_t v : Values)
            s += " " + std::to_string(v);
        return s;
    }
};

inline void WriteFile(const QString& path, const std::string& bytes)
{
    testfiles::WriteBytes(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

inline std::string ReadFile(const QString& path)
{
    // An absent file reads as the text "<missing>" instead of failing. Callers can then assert
    // that a file is absent with the same comparison they use for its contents.
    if (!QFile::exists(path))
        return "<missing>";
    return testfiles::ReadBytes(path).toStdString();
}

// Decodes the inputs into outDir with the kernel; stopOnDone mimics the decode step's handler,
// readAhead false reads each input block by block as it is decoded.
inline TRecord RunDecoder(const std::vector<std::string>& inputs, const QString& outDir,
                          TYencKernel kernel, bool stopOnDone = false, bool withTrace = true,
                          bool readAhead = true)
{
    TRecord r;
    TyDecoder d;
    d.SetKernel(kernel);
    d.SetReadAhead(readAhead);
    d.SetOutputPath(outDir.toStdString());
    d.InputFileList() = inputs;
    // Each callback adds one formatted line to r.Events, so Events keeps the order in which the
    // decoder fired them.
    d.OnStartPart = [&](TyDecoder&, const std::string& name, std::int64_t part) {
        r.Events.push_back("start " + name + " " + std::to_string(part));
    };
    d.OnDonePart = [&](TyDecoder&, const std::string& name, std::int64_t part, bool corrupt) {
        r.Events.push_back("part " + name + " " + std::to_string(part) + " " +
                           std::to_string(corrupt));
    };
    d.OnDoneDecode = [&](TyDecoder& sender, const std::string& name, std::int64_t size,
                         bool corrupt, bool complete) {
        r.Events.push_back("done " + name + " " + std::to_string(size) + " " +
                           std::to_string(corrupt) + " " + std::to_string(complete));
        // Emptying the input list from inside the done callback leaves the decoder no further
        // inputs after the first finished file.
        if (stopOnDone)
            sender.InputFileList().clear();
    };
    d.OnNotice = [&](TyDecoder&, const std::string& msg) { r.Events.push_back("notice " + msg); };
    d.OnProgress = [&](TyDecoder&, int percent, bool&) {
        r.Events.push_back("progress " + std::to_string(percent));
    };
    if (withTrace)
        d.OnDebugMessage = [&](const std::string& msg) { r.Traces.push_back(msg); };
    // A decoder exception is kept as text in Error and does not escape. The getters below are
    // still read, so a failed run's state is recorded too. An empty Error means nothing was
    // thrown.
    try {
        d.SetActive(true);
    } catch (const std::exception& e) {
        r.Error = e.what();
    }
    r.OutputFileName = d.OutputFileName();
    r.CorruptReason = d.CorruptReason();
    r.FileCorrupt = d.FileCorrupt();
    r.MultiPart = d.MultiPart();
    r.Filename = d.Filename();
    const std::int64_t values[8] = {d.TotalParts(), d.PartNo(),        d.PartCRC32(),
                                    d.FileCRC32(),  d.CalcPartCRC32(), d.CalcFileCRC32(),
                                    d.PartSize(),   d.FileSize()};
    std::copy(std::begin(values), std::end(values), std::begin(r.Values));
    return r;
}

// The kernels this processor runs, the reference first.
inline std::vector<TYencKernel> Kernels()
{
    // Scalar is always included and always first, so each faster kernel can be compared against
    // it. The others are added only when YencKernelAvailable reports them.
    std::vector<TYencKernel> kernels{TYencKernel::Scalar};
    for (const TYencKernel k :
         {TYencKernel::Sse2, TYencKernel::Ssse3, TYencKernel::Avx2, TYencKernel::Avx512}) {
        if (YencKernelAvailable(k))
            kernels.push_back(k);
    }
    return kernels;
}

} // namespace decoderrun
