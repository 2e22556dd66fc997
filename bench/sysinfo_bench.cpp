// The system-information report of this machine, as the window's load writes
// it: every query, the drive workers and the text. The goal is well under
// 100 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/forms/headless_runtime.h"
#include "platform/sys/linux_platform.h"
#include "sysinfo/system_info_window.h"

namespace {

void BM_SystemReport(benchmark::State& state) {
    tv::forms::HeadlessRuntime runtime;
    auto machine = std::make_shared<const tv::sys::LinuxPlatform>();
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
BENCHMARK(BM_SystemReport)->Unit(benchmark::kMillisecond);

}  // namespace
