/*
 * Asks Linux how much memory the process occupies, now or at its peak, and converts the answer to
 * bytes.
 */
#include "Bench/Memory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace Bench {

std::size_t ResidentBytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t HeldBytes() {
    malloc_trim(0);
    return ResidentBytes();
}

std::size_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kibibytes: 2048 becomes 2097152 bytes.
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace Bench
