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

TEST_F(ProtocolJourney, TheServerAnswersEveryRequest) {
    EnterWorld();
    IntensifyProxy::Instance();

    for (const auto& [type, command] : getRegisteredRequests()) {
        const google::protobuf::Message* handled = GetGame().RequestType(command);
        EXPECT_TRUE(handled && handled->GetTypeName() == type) << type;
    }
}

}  // namespace
