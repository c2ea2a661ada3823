#pragma once
// The mark of a decoder's failure to create or write its output file whole: the system's error
// number (ENOSPC for a write the file system took only in part; 0 when it gave none). When a
// decoder raises it, the cut output is gone again (a file the decoder made is removed, one that
// was there before is cut back to its earlier length), so that nothing half written stands
// under the file's name and the input can be decoded again. The decoders' exceptions carry it
// as a second base: catch the decoder's class and ask with dynamic_cast.
class TOutputNotWritten
{
public:
    explicit TOutputNotWritten(int systemError) : Error(systemError) {}
    virtual ~TOutputNotWritten() = default;
    int SystemError() const { return Error; }

private:
    int Error;
};
