// SPDX-License-Identifier: GPL-3.0-or-later
// The whole start of the real program beside a bare window with the same menus: each is
// started as a user starts it (offscreen, the program from a fresh folder of its own), left
// until it is idle, then killed; the CPU time it took and its peak resident memory come from
// the kernel's accounting of the ended process. The bare window runs twice: empty, and showing
// the texts of the program's first view. Prints the medians and the program's ratio to each.
// Then the first opening of the year overview, the module loaded then, against the charts
// linked in as they were before (first_use and first_use_linked, each in a fresh process).
//   bench_process [runs] [program] [bare window]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Run {
    double cpuSeconds = 0;
    double peakMiB = 0;
};

// User and system clock ticks the process has used so far.
long long ticksOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    // From the state on: utime and stime are the 12th and 13th fields after it.
    for (int i = 0; i < 13 && fields >> field; ++i) {
        if (i == 11)
            utime = std::stoll(field);
        if (i == 12)
            stime = std::stoll(field);
    }
    return utime + stime;
}

Run measure(const std::string& program, const std::filesystem::path& folder,
            const char* argument = nullptr)
{
    const std::filesystem::path copy = folder / std::filesystem::path(program).filename();
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // A runtime folder of its own (0700, from mkdtemp) for its socket, as a login gives.
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
        const std::string path = copy.string();
        execl(path.c_str(), path.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Idle: no CPU tick for half a second, polled every 20 ms.
    using namespace std::chrono;
    long long last = -1;
    auto since = steady_clock::now();
    const auto deadline = since + seconds(20);
    while (steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(20));
        const long long now = ticksOf(pid);
        if (now != last) {
            last = now;
            since = steady_clock::now();
        } else if (steady_clock::now() - since > milliseconds(500)) {
            break;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    Run run;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    return run;
}

// The milliseconds a first_use program printed; a negative number when it failed.
double firstUseMs(const char* program)
{
    const std::string command = std::string("\"") + program + "\"";
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return -1;
    double ms = -1;
    if (std::fscanf(output, "%lf", &ms) != 1)
        ms = -1;
    return pclose(output) == 0 ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string program = argc > 2 ? argv[2] : DIALTALY_EXECUTABLE;
    const std::string bare = argc > 3 ? argv[3] : BARE_WINDOW_EXECUTABLE;
    // The program, the bare window, and the bare window showing the program's first texts.
    std::vector<double> cpu[3];
    std::vector<double> peak[3];
    // Side by side, turn about, so that whatever else the machine does falls on each.
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 3; ++which) {
            char pattern[] = "/tmp/dialtaly-start-XXXXXX";
            const char* made = mkdtemp(pattern);
            if (!made) {
                std::perror("mkdtemp");
                return 1;
            }
            const std::filesystem::path folder(made);
            const Run run =
                measure(which == 0 ? program : bare, folder, which == 2 ? "texts" : nullptr);
            std::filesystem::remove_all(folder);
            cpu[which].push_back(run.cpuSeconds);
            peak[which].push_back(run.peakMiB);
        }
    }
    std::printf("%d runs each, medians\n", runs);
    std::printf("%-24s %12s %14s %12s %12s\n", "", "CPU time (s)", "peak RSS (MiB)", "CPU ratio",
                "RSS ratio");
    const char* names[] = {"Dialtaly", "bare window", "bare window with texts"};
    for (int which = 0; which < 3; ++which)
        std::printf("%-24s %12.4f %14.1f %12.2f %12.2f\n", names[which], median(cpu[which]),
                    median(peak[which]), median(cpu[0]) / median(cpu[which]),
                    median(peak[0]) / median(peak[which]));

    std::vector<double> firstUse[2];
    for (int i = 0; i < runs; ++i) {
        firstUse[0].push_back(firstUseMs(FIRST_USE_EXECUTABLE));
        firstUse[1].push_back(firstUseMs(FIRST_USE_LINKED_EXECUTABLE));
    }
    std::printf("\nfirst year overview, %d runs each, medians (ms)\n", runs);
    std::printf("%-22s %8.1f\n", "loaded from the module", median(firstUse[0]));
    std::printf("%-22s %8.1f\n", "linked in", median(firstUse[1]));
    return 0;
}
