/*
 * Fills in default options, lets the command line override them, then starts the runtime and stays
 * in its main loop until that returns.
 */
#include <cstdlib>
#include <iostream>

#include "Engine/Platform/MainLoop.h"
#include "Host/Client.h"

int main(int argc, char** argv) {
    Host::Options options;
    options.runtime.contentDir = Host::DefaultContentDir();
    options.runtime.stateDir = Host::DefaultStateDir();
    options.runtime.keepLog = true;
    // Tests whether there is an exit code, not its value: the 0 after --help must end the program
    // too.
    if (const auto exitCode = Host::ParseOptions(argc, argv, "Lanternvale, an online role-playing game.", options)) {
        return *exitCode;
    }

    Engine::CatchQuitSignals();
    std::string error;
    const auto runtime = Engine::Runtime::Start(options.runtime, Host::ClientFactory(options), error);
    if (!runtime) {
        std::cerr << error << '\n';
        return EXIT_FAILURE;
    }
    Engine::RunMainLoop(*runtime);
    return EXIT_SUCCESS;
}
