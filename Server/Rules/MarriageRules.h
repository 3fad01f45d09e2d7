#pragma once

#include <string>

#include "ProtoCommon/ProtoRelations.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Two unmarried characters who make up a team may marry: one proposes and pays, and both get the ceremony's gifts
/// by mail. A divorce is free by consent, and costs gold without. Residents agree to both.
class MarriageRules : public Feature {
public:
    static constexpr int kPlainestCeremony = 1;
    static constexpr int kDivorceGold = 100;

    explicit MarriageRules(Game& game);

    void Propose(Character& suitor, int ceremony);
    void AskForDivorce(Character& character);

private:
    void OnDeleted(Character& character) override;

    void OnMarry(Character& suitor, const pb::RequestMarry& request);
    void OnProposalAnswered(Character& partner, const pb::RequestAskMarry& request);
    void OnUnmarry(Character& character, const pb::RequestUnmarry& request);
    void OnDivorceAnswered(Character& spouse, const pb::RequestAskUnmarry& request);

    /// The suitor's only team mate, or null.
    Character* PartnerOf(const Character& suitor);
    /// Empty when the suitor could marry now.
    std::string Obstacle(const Character& suitor, int ceremony);
    void Wed(Character& suitor, Character& partner, int ceremony);
    void Bind(Character& character, Character& spouse, int ceremony);
    void Divorce(Character& character);
    void RefuseWedding(const Character& character, const std::string& reason);
    void RefuseDivorce(const Character& character, const std::string& reason);
};

}  // namespace Server
