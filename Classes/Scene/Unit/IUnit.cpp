/*
 * Ties together a unit's record, its scene nodes, its animation and its behaviours. Init builds
 * the part sprites and shows the first frame; PlaceAndRegister then scales the position and hands
 * the unit to UnitAdmin. Update runs the animation, whose finished rounds come back through
 * AnimationRoundOver to the current behaviour. SwitchBehave picks that behaviour from a store
 * filled on demand, while two task keys tell which action is under way and which is pending. The
 * name and the HP bar share one shift and opacity, so MoveName places both again.
 */
#include "Scene/Unit/IUnit.h"

#include "App/GameAdmin.h"
#include "Engine/Scene/ProgressBar.h"
#include "Scene/Behave/BehaveFactory.h"
#include "Scene/Behave/MoveBehaves.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Unit/FAnimationImpl.h"
#include "Scene/Unit/ResourceCache.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Scene/Unit/UnitNodes.h"
#include "UI/Widgets/SceneLabel.h"

namespace {

/// From the top of the head to the middle of the HP bar.
constexpr float kHpBarLift = 7;
constexpr int kPartZ = 1;
constexpr int kNameZ = 0;
constexpr int kHpBarBackZ = 1;
constexpr int kHpBarZ = 2;

}  // namespace

IUnit::IUnit(std::unique_ptr<UnitInfo> info) : m_Info(std::move(info)), m_Host(Make<UnitHost>()) {
    m_Host->SetTag(static_cast<int>(m_Info->key.id));
}

IUnit::~IUnit() {
    // The host and the shadow are children of other nodes, so they have to be detached or they
    // would stay in the scene without their unit.
    m_Host->RemoveFromParent();
    if (m_Shadow) m_Shadow->RemoveFromParent();
}

// The order matters: the first frame needs the part sprites and the loaded sheets, and the picture
// can be measured once that frame is shown.
void IUnit::Init(std::unique_ptr<FAnimationImpl> animation) {
    for (const auto& [slot, equip] : m_Info->avatars) {
        PartSprite* sprite = m_Host->AddChild(CreatePartSprite(), kPartZ);
        sprite->SetTag(equip.part);
        sprite->SetScale(m_Info->partScale);
        m_Parts[equip.part] = sprite;
    }
    LoadAnimationFiles();
    m_Animation = std::move(animation);
    SetAnimationType(ANIM_IDLE, false);
    m_Picture = MeasurePicture();
    // With nothing drawn above the host's origin, the host's own height stands in.
    m_HeadHeight = m_Picture.MaxY() > 0 ? m_Picture.MaxY() : m_Host->ContentSize().height;
}

// The sheets trim the empty margins of each frame, so the picture's rectangle ends where the drawing does.
Rect IUnit::MeasurePicture() const {
    Rect picture;
    for (const auto& [part, sprite] : m_Parts) {
        if (!sprite->PictureRect().IsEmpty()) picture = picture.Union(sprite->ToParent().Apply(sprite->PictureRect()));
    }
    return picture;
}

bool IUnit::PlaceAndRegister(std::unique_ptr<IUnit> unit) {
    unit->m_Shadow = GameAdmin::Instance()->CreateShadow();
    // The record's position is brought to the map's scale here, before the unit is registered. A
    // figure that does not come this way keeps its position unscaled and has no shadow.
    unit->SetMapPosition(unit->GetMapPos() * MapData::Instance()->GetMapScale());
    return UnitAdmin::Instance()->AddUnit(std::move(unit));
}

void IUnit::Update(float dt) {
    m_Animation->Update(dt);
    // Read after the animation has run, so a behaviour that a finished round has switched to is
    // updated in the same frame.
    if (m_Behave) m_Behave->Update(dt);
}

void IUnit::GrowPicture() {
    const Rect frame = MeasurePicture();
    // The box only grows, so it covers every frame measured so far and does not jitter with the
    // animation.
    m_Picture = m_Picture.Union(frame);
    // A figure that breathes, bounces or flaps as it stands or walks rises above its first frame: the name and the bar
    // keep over it. Its swings may reach higher, and pass.
    if (IsAttackAnimation(GetCurAnimationType()) || frame.MaxY() <= m_HeadHeight) return;
    m_HeadHeight = frame.MaxY();
    PlaceHpBar();
    if (m_NameLabel) ArrangeName(*m_NameLabel);
}

Node* IUnit::GetHost() const {
    return m_Host.Get();
}

Rect IUnit::GetTouchRect() const {
    return m_Host->TouchRect();
}

Rect IUnit::GetPictureBox() const {
    return GetPictureBox(ParentToScene());
}

// Takes the parent's transform as an argument, so a caller with many units under one parent can
// work it out once.
Rect IUnit::GetPictureBox(const Transform& parentToScene) const {
    return (parentToScene * m_Host->ToParent()).Apply(m_Picture);
}

Transform IUnit::ParentToScene() const {
    const Node* parent = m_Host->Parent();
    return parent ? parent->ToScene() : Transform{};
}

void IUnit::SetVisible(bool visible) {
    m_Host->SetVisible(visible);
    if (m_Shadow) m_Shadow->SetVisible(visible);
}

void IUnit::SetMapPosition(Point position) {
    m_Info->mapPos = position;
    m_Host->SetPosition(position);
    if (m_Shadow) m_Shadow->SetPosition(position);
    // The tile must be current before the line below derives the drawing order from it.
    SetCurTile(MapData::Instance()->GetTileAt(position));
    // Units lower on the screen draw in front.
    ReorderZ(TruncateToInt(m_Info->tile.y));
}

void IUnit::ReorderZ(int z) {
    // Without a parent there are no siblings to be ordered among.
    if (m_Host->Parent()) m_Host->SetZ(z);
}

void IUnit::SetNameVisible(bool visible) {
    // The label is made when it is first shown; hiding a name that was never shown creates
    // nothing.
    if (visible && !m_NameLabel) CreateName();
    if (m_NameLabel) m_NameLabel->setVisible(visible);
}

void IUnit::SetName(std::string name) {
    m_Info->name = std::move(name);
    if (!m_NameLabel) return;
    m_NameLabel->setText(m_Info->name);
    // A new text has a new width, so the label and what stands beside it are placed again.
    ArrangeName(*m_NameLabel);
}

std::optional<Rect> IUnit::GetNameBox() const {
    return GetNameBox(ParentToScene());
}

std::optional<Rect> IUnit::GetNameBox(const Transform& parentToScene) const {
    if (!m_Host->IsVisible()) return std::nullopt;
    Rect resting = m_NameLabel && m_NameLabel->isVisible() ? NameRect(*m_NameLabel) : Rect{};
    if (m_HpBar && m_HpBar->IsVisible())
        resting = resting.Union(m_HpBar->BoundingBox().Union(m_HpBarBack->BoundingBox()));
    if (resting.IsEmpty()) return std::nullopt;
    // The current shift is taken off, so the box tells where the name and the bar rest without it.
    // An offset worked out from this box would otherwise pile up on the last one.
    resting.origin -= m_NameMove;
    return (parentToScene * m_Host->ToParent()).Apply(resting);
}

void IUnit::MoveName(std::optional<Point> offset, const Transform& parentToScene) {
    const auto local = [&](Point vector) {
        // Turns a scene offset into the host's space: under a scale of 2, (0, 10) becomes (0, 5).
        // As a vector it ignores the host's position, and zero needs no inverse.
        return vector == Point{} ? vector : (parentToScene * m_Host->ToParent()).Inverse().ApplyToVector(vector);
    };
    // Without an offset the last shift stays and m_NameRoom alone changes, which is why the
    // opacity is applied again below.
    const Point move = offset ? local(*offset) : m_NameMove;
    // Returns early when neither the shift nor the room has changed, so repeated calls cost
    // little.
    if (move == m_NameMove && offset.has_value() == m_NameRoom) return;
    m_NameMove = move;
    m_NameRoom = offset.has_value();
    PlaceHpBar();
    if (!m_NameLabel) return;
    m_NameLabel->setOpacity(NameOpacity());
    ArrangeName(*m_NameLabel);
}

Rect IUnit::NameRect(const SceneLabel& label) const {
    return label.getBoundingBox();
}

void IUnit::CreateName() {
    m_NameLabel = SceneLabel::Create(m_Info->name, m_Info->nameColor);
    m_NameLabel->attachToParent(GetHost(), kNameZ);
    m_NameLabel->setOpacity(NameOpacity());
    ArrangeName(*m_NameLabel);
}

void IUnit::SetHeadHpPercent(int percent) {
    // An absolute value overrides the hits still on their way, which would otherwise set the bar
    // back to older figures.
    ClearHpFloatTask();
    ShowHpPercent(percent);
}

void IUnit::ApplyHitHpPercent(TaskKey hit, int percent) {
    for (TaskKey older : m_HpFloatTasks) {
        // Keys are compared by age, smaller being older. With tasks 3, 5 and 8, hit 5 purges 3,
        // strikes 3 and 5 off the list and leaves 8 to come. The hit's own task is not purged.
        if (older < hit) FTaskMgr::Instance()->PurgeTask(older);
    }
    std::erase_if(m_HpFloatTasks, [hit](TaskKey task) { return task <= hit; });
    ShowHpPercent(percent);
}

void IUnit::ClearHpFloatTask() {
    for (TaskKey task : m_HpFloatTasks) FTaskMgr::Instance()->PurgeTask(task);
    m_HpFloatTasks.clear();
}

void IUnit::ShowHpPercent(int percent) {
    const bool hurt = percent < 100;
    // The bar is made at the first value below 100 and hidden again at 100 or more, so a unit that
    // was never hurt has none.
    if (hurt && !m_HpBar) CreateHpBar();
    if (!m_HpBar) return;
    m_HpBar->SetPercent(static_cast<float>(percent));
    m_HpBar->SetVisible(hurt);
    m_HpBarBack->SetVisible(hurt);
}

void IUnit::CreateHpBar() {
    m_HpBar = m_Host->AddChild(Make<ProgressBar>("UI/common/hp_bar_1.png"), kHpBarZ);
    // Added after the fill but with a lower z, so it is drawn behind it.
    m_HpBarBack = m_Host->AddChild(Make<Sprite>("UI/common/common_bar_bk_1.png"), kHpBarBackZ);
    PlaceHpBar();
}

// Under the name, and moved with it.
void IUnit::PlaceHpBar() {
    if (!m_HpBar) return;
    const Point place{NameShift(), NameHeight(kHpBarLift)};
    // The two pointers differ in type, and the list needs one common type, hence the casts.
    for (Node* part : {static_cast<Node*>(m_HpBar), static_cast<Node*>(m_HpBarBack)}) {
        part->SetPosition(place);
        part->SetOpacity(NameOpacity());
    }
}

void IUnit::ChangeEquipment(const AvatarMap& avatars) {
    m_Info->avatars = avatars;
    // The new sheets must be loaded before a frame is drawn from them. The part sprites stay as
    // Init made them, and the new look appears with the next frame shown.
    LoadAnimationFiles();
}

void IUnit::LoadAnimationFiles() {
    for (const AvatarKEY& sheet : m_Info->Sheets()) ResourceCache::Instance()->addAvatarSpriteFrames(sheet);
}

Ref<PartSprite> IUnit::CreatePartSprite() const {
    return Make<PartSprite>();
}

PartSprite* IUnit::GetPartSprite(int part) const {
    const auto found = m_Parts.find(part);
    // The animation relies on null here to skip parts that have no sprite.
    return found != m_Parts.end() ? found->second : nullptr;
}

void IUnit::SetAnimationType(AnimType anim, bool force) {
    m_Animation->SetAnimType(anim, force);
}

void IUnit::ResetAnimation(AnimType anim, bool force) {
    m_Animation->ResetAnim(anim, force);
}

AnimType IUnit::GetCurAnimationType() const {
    return m_Animation->GetAnimType();
}

void IUnit::SetAnimationDirection(AnimtionDirection facing) {
    m_Animation->SetFrameDirection(facing);
}

AnimtionDirection IUnit::GetAnimationDirection() const {
    return m_Animation->GetFrameDirection();
}

void IUnit::AnimationRoundOver(AnimType anim) {
    // There is no behaviour until the first SwitchBehave, though the idle animation already runs.
    if (m_Behave) m_Behave->AnimationRoundOver(anim);
}

void IUnit::SetActionTask(TaskKey key) {
    // The new key is stored before the old task is purged, so code run by the purge finds the new
    // one. Passing the key already held would purge that very task.
    FTaskMgr::Instance()->PurgeTask(std::exchange(m_ActionTask, key));
    // A new action also cancels the one that was waiting to follow the old.
    SetPendingActionTask(FTask::ms_InvalidKey);
}

void IUnit::SetPendingActionTask(TaskKey key) {
    FTaskMgr::Instance()->PurgeTask(std::exchange(m_PendingActionTask, key));
}

void IUnit::DirectionMove(int degrees) {
    DirectionMove(UtilityHelper::ValueToDirection(degrees));
}

// Unlike SetActionTask, this purges nothing and leaves the pending task alone.
void IUnit::StopMove() {
    // Forgotten first, because the behaviour may start the next walk.
    m_ActionTask = FTask::ms_InvalidKey;
    if (m_Behave) m_Behave->MoveStop();
}

FBehave* IUnit::GetBehave(BehaveType type) {
    // Each type's behaviour is created on first use and then kept, so what was set on it lasts
    // from one switch to the next.
    std::unique_ptr<FBehave>& behave = m_Behaves[type];
    if (!behave) behave = BehaveFactory::Create(type, *this);
    return behave.get();
}

void IUnit::SwitchBehave(BehaveType type) {
    FBehave* next = GetBehave(type);
    // Switching to the current behaviour skips End but still runs Begin, and so starts it afresh.
    if (m_Behave && m_Behave != next) m_Behave->End();
    // Stored before Begin, so that if Begin switches again, the later choice stands. A null
    // behaviour leaves the unit without one.
    m_Behave = next;
    if (next) next->Begin();
}

void IUnit::SwitchMoveToNPCBehave(int npcId, Point destination) {
    // The destination goes in before the switch, because Begin runs during it. The cast relies on
    // the factory pairing this type with MoveToNPCBehave.
    static_cast<MoveToNPCBehave*>(GetBehave(BEHAVE_MOVE_TO_NPC))->SetDestination(npcId, destination);
    SwitchBehave(BEHAVE_MOVE_TO_NPC);
}

void IUnit::SwitchMoveCrossMapBehave(std::list<Point> waypoints, int tag) {
    // Set before the switch for the same reason, as the route must be in place when Begin runs.
    static_cast<MoveCrossMapBehave*>(GetBehave(BEHAVE_MOVE_CROSS_MAP))->SetRoute(std::move(waypoints), tag);
    SwitchBehave(BEHAVE_MOVE_CROSS_MAP);
}

BehaveType IUnit::GetBehaveType() const {
    return m_Behave ? m_Behave->GetType() : BEHAVE_NONE;
}

bool IUnit::IsBehaveBreakable() const {
    // False in one case: auto-attack in the middle of a swing. Between swings, and in other
    // behaviours, the unit may be interrupted.
    return GetBehaveType() != BEHAVE_AUTO_ATTACK || !IsAttackAnimation(GetCurAnimationType());
}

void IUnit::SetBreakAutoAttack(bool flag) {
    // Goes to the current behaviour alone; a later switch does not carry the flag over.
    if (m_Behave) m_Behave->SetBreakAutoAttack(flag);
}
