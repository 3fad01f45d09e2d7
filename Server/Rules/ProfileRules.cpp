/*
 * Serves two requests about a character: spending its level-up points on attributes, and looking
 * at another character by name. Spending changes the character through the game's `Take` and
 * `Give`, while looking only reads and copies.
 */
#include "Server/Rules/ProfileRules.h"

namespace Server {

ProfileRules::ProfileRules(Game& game) : Feature(game) {
    Handle(pb::MSG_CHARDATA, pb::OP_USE_LVUP_POINT, &ProfileRules::OnSpendPoints);
    Handle(pb::MSG_CHARDATA, pb::OP_LOOK_CHAR_EQUIP, &ProfileRules::OnLook);
}

pb::ResponseUseLvupPoint ProfileRules::OnSpendPoints(Character& character, const pb::RequestUseLvupPoint& request) {
    const std::pair<pb::PropType, std::int64_t> wanted[] = {{pb::EStr, request.inc_str()},
                                                            {pb::EDex, request.inc_dex()},
                                                            {pb::EInt, request.inc_intgent()},
                                                            {pb::ECon, request.inc_con()},
                                                            {pb::EWiz, request.inc_wiz()}};
    // One sum covers the five attributes, so the request is paid for as a whole: 3 points of
    // strength and 2 of constitution take 5.
    std::int64_t total = 0;
    for (const auto& [attribute, points] : wanted) total += points;
    // Taking comes first. If it fails, no attribute has been raised yet and there is nothing to
    // undo.
    if (!m_Game.Take(character, pb::ELevelupPoint, total)) return Result<pb::ResponseUseLvupPoint>(kRefused);

    for (const auto& [attribute, points] : wanted) m_Game.Give(character, attribute, points);
    return {};
}

std::optional<pb::ResponseLookCharEquip> ProfileRules::OnLook(Character& viewer,
                                                              const pb::RequestLookCharEquip& request) {
    const Character* viewed = m_Game.FindCharacter(request.name());
    if (!viewed) {
        m_Game.ShowMessage(viewer, "There is nobody of that name.");
        return std::nullopt;
    }
    pb::ResponseLookCharEquip answer;
    // The equipment lists are copied whole into the answer, so later changes to the viewed
    // character do not reach it.
    answer.set_name(viewed->Name());
    answer.set_level(viewed->Level());
    answer.set_race(viewed->base.race());
    answer.set_guild_name(viewed->guildName);
    *answer.mutable_equip_items() = viewed->records.equip_items();
    *answer.mutable_avatar_items() = viewed->records.avatar_items();
    return answer;
}

}  // namespace Server
