#include "App/FinalReleaser.h"

#include <google/protobuf/stubs/common.h>

#include <cstdlib>

#include "Engine/Scene/Director.h"

FinalReleaser::~FinalReleaser() {
    Engine::Director::Instance().Shutdown();
    // Protobuf cannot be started again, so it goes only when the process does. Shutting it down twice is harmless.
    std::atexit(google::protobuf::ShutdownProtobufLibrary);
}
