#pragma once

#include <optional>

#include "ProtoCommon/ProtoRelations.pb.h"
#include "Server/Feature.h"

namespace Server {

/// Friends and enemies. Friendship is one-sided, and the other is asked to return it; an enemy is whoever has killed
/// the character.
class RelationRules : public Feature {
public:
    explicit RelationRules(Game& game);

    /// False, with the reason shown, when the list is as it was.
    bool Befriend(Character& character, Character& other);
    pb::RelationsInfo Describe(Character& character);

private:
    void OnCreated(Character& character) override;
    void OnLeft(Character& character) override;
    void OnCharacterKilled(Character& killer, Character& victim) override;

    pb::ResponseFriendList OnFriendList(Character& character, const pb::RequestFriendList& request);
    std::optional<pb::ResponseAddFriend> OnAddFriend(Character& character, const pb::RequestAddFriend& request);
    std::optional<pb::ResponseRemoveFriend> OnRemoveFriend(Character& character,
                                                           const pb::RequestRemoveFriend& request);
    pb::ResponseEnemyList OnEnemyList(Character& character, const pb::RequestEnemyList& request);
    std::optional<pb::ResponseRemoveEnemy> OnRemoveEnemy(Character& character, const pb::RequestRemoveEnemy& request);
    /// Passes over those who have been deleted.
    void List(const std::vector<int>& ids, google::protobuf::RepeatedPtrField<pb::RelationsInfo>& list);
};

}  // namespace Server
