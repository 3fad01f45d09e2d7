/*
 * Starts a Player with the command line's options and hands it standard input line by line until
 * the input ends.
 */
#include <cstdlib>
#include <iostream>

#include "Host/Client.h"
#include "Tests/Support/Commands.h"
#include "Tests/Support/Player.h"

int main(int argc, char** argv) {
    Host::Options options{Player::DefaultSettings(), ""};
    const std::string description = std::string("Plays the game off screen, from standard input.\n") + kCommandHelp;
    if (const auto exitCode = Host::ParseOptions(argc, argv, description, options)) return *exitCode;

    std::string error;
    const auto player = Player::Start(options.runtime, Host::ClientFactory(options), error);
    if (!player) {
        std::cerr << error << '\n';
        return EXIT_FAILURE;
    }
    // std::endl flushes, so a program at the other end of a pipe gets each answer before it sends
    // its next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(*player, line) << std::endl;
    return EXIT_SUCCESS;
}
