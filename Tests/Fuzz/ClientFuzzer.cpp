// Feeds messages and taps to the real client. What it finds is mended and kept, made small, in a journey of the
// feature that it broke.

#include <sanitizer/common_interface_defs.h>

#include "Tests/Fuzz/Monkey.h"

namespace {

// Thread-local objects end before the static ones, among which are the engine's.
thread_local Monkey monkey;

}  // namespace

// The sanitizers call this with the last line of every report.
extern "C" void __sanitizer_report_error_summary(const char* summary) {
    fmt::print(stderr, "{}\n", summary);
    monkey.PrintHistory();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    monkey.Play(input);
    return 0;
}
