// The system-information report as the window's load writes it: every query,
// the drive workers and the text. On this machine, and on a made-up machine
// (a folder standing for its root) with the most drives there are letters
// for, 26 mounted RAM file systems. The goal is well under 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/forms/headless_runtime.h"
#include "platform/sys/linux_platform.h"
#include "support/temp_dir.h"
#include "sysinfo/system_info_window.h"

namespace {

void report(benchmark::State& state, const std::shared_ptr<const tv::sys::LinuxPlatform>& machine) {
    tv::forms::HeadlessRuntime runtime;
    std::size_t length = 0;
    for (auto _ : state) {
        tv::sysinfo::SystemInfoWindow window(runtime, machine);
        window.load();
        length = window.Text1.text().size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["drives"] = static_cast<double>(machine->drives().size());
    state.counters["chars"] = static_cast<double>(length);
}

void BM_SystemReportThisMachine(benchmark::State& state) {
    report(state, std::make_shared<const tv::sys::LinuxPlatform>());
}
BENCHMARK(BM_SystemReportThisMachine)->Unit(benchmark::kMillisecond);

void BM_SystemReport26Drives(benchmark::State& state) {
    static const tv::test::TempDir root;
    std::filesystem::create_directories(root / "proc/self");
    std::ofstream mountinfo(root / "proc/self/mountinfo");
    for (int i = 0; i < 26; ++i) {
        std::filesystem::create_directories(root / ("m" + std::to_string(i)));
        mountinfo << 100 + i << " 1 0:" << 60 + i << " / /m" << i << " rw - tmpfs tmpfs rw\n";
    }
    mountinfo.close();
    report(state, std::make_shared<const tv::sys::LinuxPlatform>(root.path()));
}
BENCHMARK(BM_SystemReport26Drives)->Unit(benchmark::kMillisecond);

}  // namespace
