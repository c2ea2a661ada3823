// A yEnc decode in a process of its own, for tests that end it in the middle of a file the way a
// kill does: decode_peer <outputFolder> <input>... decodes the inputs into the folder. After the
// first part it writes "started" on standard output, and it waits 50 ms before each later part,
// so that a test can kill it while the output is open. After 60 s it ends by itself.
#include "codecs/TyDecoder.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    alarm(60);
    TyDecoder decoder;
    decoder.SetOutputPath(argv[1]);
    for (int i = 2; i < argc; ++i)
        decoder.InputFileList().push_back(argv[i]);
    int parts = 0;
    decoder.OnStartPart = [&parts](TyDecoder&, const std::string&, std::int64_t) {
        if (++parts == 2) {
            std::fputs("started\n", stdout);
            std::fflush(stdout);
        }
        if (parts >= 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    try {
        decoder.SetActive(true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
