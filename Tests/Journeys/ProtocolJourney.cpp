// The whole protocol of the client, as it stands once every feature has started.

#include "Net/CommandRegistry.h"
#include "Proxy/Forge/IntensifyProxy.h"
#include "Tests/Journeys/WorldSteps.h"

namespace {

class ProtocolJourney : public WorldJourney {};

TEST_F(ProtocolJourney, EveryFeatureRegistersItsRequestsAndBindsItsAnswers) {
    EnterWorld();
    IntensifyProxy::Instance();

    EXPECT_EQ(getRegisteredRequests().size(), 125u);
    EXPECT_EQ(getBoundCommands().size(), 154u);
}

}  // namespace
