#include "Server/Rules/CharacterRules.h"
#include "Server/Rules/LoginRules.h"

namespace Server {

// Events reach the features in this order. A constructor can use only the features above it.
void AddFeatures(Game& game) {
    game.Add<LoginRules>();
    game.Add<CharacterRules>();
}

}  // namespace Server
