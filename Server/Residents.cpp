/*
 * Fills the main city with its standing characters and their guilds, and holds their replies to
 * chat. AddResidents creates the characters first, because the guilds are then founded by looking
 * their members up by name, and the results are used without a null test.
 */
#include "Server/Residents.h"

#include "Server/Game.h"
#include "Server/Rules/GuildRules.h"

namespace Server {

std::string Resident::Answer(const std::string& heard) {
    // Tested before the lone slash, since text with "/IT" holds a slash too and would get the
    // answer to a smile.
    if (heard.find("/IT") != std::string::npos) return "What a find! Keep it close, the road is long. /05";
    if (heard.find('/') != std::string::npos) return "Ha! You always make me smile. /01";
    return "Well met, traveller. The lanterns burn bright tonight; write \"friend\" to me by mail if you like.";
}

void AddResidents(Game& game) {
    const struct {
        NewCharacter who;
        int dx, dy;  // Pixels from where a new character stands.
        int money;
    } residents[] = {
        {{.name = Resident::kAldric, .race = 0, .level = 42}, -288, -96, 920000},
        {{.name = Resident::kBrenna, .race = 3, .level = 35}, -352, 96, 1480000},
        {{.name = Resident::kCorwin, .race = 4, .level = 27}, 288, -96, 310000},
        {{.name = Resident::kDelphine, .race = 5, .level = 18}, 352, 96, 640000},
        {{.name = Resident::kEmrys, .race = 2, .level = 9}, -160, 192, 24000},
        {{.name = Resident::kFenna, .race = 1, .country = 2, .level = 22}, 160, 192, 175000},
    };
    for (const auto& [who, dx, dy, money] : residents) {
        // A reference, so the writes below land in the character that CreateCharacter returned.
        pb::CharBase& base = game.CreateCharacter(nullptr, who).base;
        base.set_x(kHomeX + dx);
        base.set_y(kHomeY + dy);
        base.set_money(money);
    }

    auto& guilds = game.Get<GuildRules>();
    GuildRules::Guild& lamplighters = guilds.Found(*game.FindCharacter(Resident::kAldric), Resident::kLamplighters);
    lamplighters.level = 2;
    lamplighters.requireVerify = true;
    lamplighters.notice = "Lanterns at dusk, patrols at dawn. Officers meet by the well.";
    lamplighters.ore = 42;
    lamplighters.crystal = 17;
    lamplighters.credits = 260;
    lamplighters.skills[7001] = 1;
    Character& brenna = *game.FindCharacter(Resident::kBrenna);
    guilds.Join(lamplighters, brenna);
    // Join is relied on to append, so the last member here is Brenna; another join in between
    // would give the title to someone else.
    lamplighters.members.back().title = pb::GUILD_SECOND;
    guilds.Found(*game.FindCharacter(Resident::kFenna), Resident::kTidekeepers).requireLevel = 30;
    guilds.Found(*game.FindCharacter(Resident::kDelphine), Resident::kHearthguard).notice = "All are welcome.";
}

}  // namespace Server
