#include "VekMVC/NotificationId.h"

namespace {

// Ids are taken by static initialisers, so the counters must be ready before any of those runs.
constinit int g_UIEventBaseIndex = 10000;
constinit int g_CMDEventBaseIndex = 20000;

}  // namespace

int NextUIEventId() {
    return g_UIEventBaseIndex++;
}

int NextCMDEventId() {
    return g_CMDEventBaseIndex++;
}
