// Stands for the par/rar tool in tests: appends "<pid>" and its arguments, tab-separated, as one
// line to "partool_stub.args" beside itself, then waits until it is terminated (SIGTERM ends it;
// after 60 s it ends by itself so that no test leaves it behind).
#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 2;
    std::string record(self, size_t(n));
    record = record.substr(0, record.rfind('/') + 1) + "partool_stub.args";

    std::string line = std::to_string(getpid());
    for (int i = 1; i < argc; ++i)
        line += std::string("\t") + argv[i];
    line += '\n';
    const int fd = open(record.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0 || write(fd, line.data(), line.size()) != ssize_t(line.size()))
        return 2;
    close(fd);

    alarm(60);
    for (;;)
        pause();
}
