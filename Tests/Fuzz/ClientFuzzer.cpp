// Feeds messages and taps to the real client. What it has found is in Tests/Journeys/WildInputJourney.cpp.

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>

#include "Tests/Fuzz/Monkey.h"

namespace {

std::optional<Monkey> monkey;

}  // namespace

// The sanitizers call this with the last line of every report.
extern "C" void __sanitizer_report_error_summary(const char* summary) {
    fmt::print(stderr, "{}\n", summary);
    if (monkey) monkey->PrintHistory();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const bool first = !monkey;
    if (first) monkey.emplace();
    FuzzedDataProvider input(data, size);
    monkey->Play(input);
    // Registered after the engine's statics were made, so that the client ends before they do.
    if (first) std::atexit([] { monkey.reset(); });
    return 0;
}
