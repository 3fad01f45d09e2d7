/*
 * Settles the settings once and returns a factory that holds its own copy, so `options` need not
 * outlive the call.
 */
#include "Host/Client.h"

#include "App/AppDelegate.h"

namespace Host {

Engine::ApplicationFactory ClientFactory(const Options& options) {
    AppSettings settings = AppSettings::FromEnvironment();
    if (!options.loginHost.empty()) settings.loginHost = options.loginHost;
    return [settings] { return std::make_unique<AppDelegate>(settings); };
}

}  // namespace Host
