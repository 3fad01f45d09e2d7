/*
 * Advances a frame index by elapsed time and draws that frame on each equipped part. Update counts
 * m_MsLeft down, and UpdateClothes then asks the subclass's FindClip for the timing, the place in
 * the sheet and the stacking order. Running past the last frame ends a round, which is reported to
 * the unit and on to its behaviour. A change of type or facing goes through Restart, which shows
 * the first frame at once.
 */
#include "Scene/Unit/FAnimationImpl.h"

#include "Scene/Unit/IUnit.h"
#include "Scene/Unit/ResourceCache.h"
#include "Scene/Unit/UnitNodes.h"
#include "Store/AnimationTables.h"
#include "Store/MonsterTables.h"

namespace {

template <class Clip, class Stacking, class Timing>
std::optional<Clip> MakeClip(const Stacking* stacking, const Timing* timing, int facing, int index) {
    if (!stacking || !timing) return std::nullopt;
    const int count = static_cast<int>(timing->frameDelays.size());
    // Facing 2 with 4 frames begins at frame 8. An index equal to the count is allowed, since
    // UpdateClothes asks once past the end to find that the round is over; its delay is then 0.
    return Clip{count, index < count ? timing->frameDelays[index] : 0, facing * count, stacking->layers};
}

}  // namespace

void FAnimationImpl::Update(float dt) {
    m_MsLeft -= dt * 1000;
    if (m_MsLeft <= 0) UpdateClothes();
}

void FAnimationImpl::SetAnimType(AnimType type, bool force) {
    // While an attack plays, even `force` is ignored here; ResetAnim is the way to cut it short.
    if (!IsAttackAnimation(m_Type)) ResetAnim(type, force);
}

void FAnimationImpl::ResetAnim(AnimType type, bool force) {
    if (type == m_Type && !force) return;
    m_Type = type;
    Restart();
}

void FAnimationImpl::SetFrameDirection(AnimtionDirection facing) {
    if (facing == ANIM_DIR_KEEP || facing == m_Facing) return;
    m_Facing = facing;
    Restart();
}

void FAnimationImpl::Restart() {
    m_MsLeft = 0;
    m_FrameIndex = 0;
    // The stacking order depends on type and facing alone, so it is applied once after a restart
    // and not with every frame.
    m_OrderDirty = true;
    UpdateClothes();
}

void FAnimationImpl::UpdateClothes() {
    const std::optional<Clip> clip =
        FindClip(m_Type, m_Facing == ANIM_DIR_LEFT ? ANIM_DIR_RIGHT : m_Facing, m_FrameIndex);
    // The time left stays at or below zero, so the next Update asks again.
    if (!clip) return;
    if (m_FrameIndex >= clip->frameCount) {
        // Reset before the call, which may start another animation and so come back into this
        // method. Returning straight after it keeps that animation's state from being overwritten.
        // If nothing was started, the next Update shows the first frame again.
        m_FrameIndex = 0;
        m_Unit.AnimationRoundOver(m_Type);
        return;
    }
    // Set, not added: time overrun on the last frame is dropped, and an Update advances by one
    // frame at most.
    m_MsLeft = static_cast<float>(clip->frameMs);
    ShowFrame(clip->firstFrame + m_FrameIndex);
    if (std::exchange(m_OrderDirty, false)) StackParts(clip->layers);
    SetFrameIndex(m_FrameIndex + 1);
}

void FAnimationImpl::ShowFrame(int frame) {
    for (const auto& [slot, equip] : m_Unit.GetEquipments()) {
        const AvatarKEY sheet{equip.part, equip.look, m_Type, m_Unit.GetMainType()};
        const SpriteFrame* picture = ResourceCache::Instance()->AvatarSpriteFrame(sheet, frame);
        PartSprite* sprite = m_Unit.GetPartSprite(equip.part);
        // Without a picture, the part keeps the frame it had.
        if (!picture || !sprite) continue;
        sprite->SetFrame(picture);
        sprite->SetFlippedX(m_Facing == ANIM_DIR_LEFT);
    }
}

void FAnimationImpl::StackParts(std::span<const uint8_t> layers) {
    for (int z = 0; z < std::ssize(layers); ++z) {
        // A part the unit lacks is skipped but still uses up its z, so the others keep their
        // order.
        if (PartSprite* sprite = m_Unit.GetPartSprite(layers[z])) sprite->SetZ(z);
    }
}

auto CharAnimationImpl::FindClip(AnimType type, AnimtionDirection facing, int index) const -> std::optional<Clip> {
    return MakeClip<Clip>(CharAnimationTemplateReader::Find({type, facing}), CharAnimationFrameReader::Find(type),
                          facing, index);
}

auto MonsterAnimationImpl::FindClip(AnimType type, AnimtionDirection facing, int index) const -> std::optional<Clip> {
    const Store::MonsterInfo* monster = MonsterReader::Find(m_Unit.GetInfo().modelId);
    // Timing follows the monster's look, through its view's frame set, while stacking is common to
    // all monsters.
    const Store::MonsterView* look = monster ? MonsterViewReader::Find(monster->viewId) : nullptr;
    if (!look) return std::nullopt;
    return MakeClip<Clip>(MonsterAnimationTemplateReader::Find({type, facing}),
                          MonsterAnimationFrameReader::Find({look->frameSet, type}), facing, index);
}

auto NPCAnimationImpl::FindClip(AnimType, AnimtionDirection, int) const -> std::optional<Clip> {
    const Store::NpcInfo* npc = NpcReader::Find(m_Unit.GetInfo().modelId);
    if (!npc) return std::nullopt;
    // The first frame stays 0 and the layers stay empty, so the parts are not restacked.
    return Clip{.frameCount = npc->frameCount, .frameMs = npc->frameMs};
}
