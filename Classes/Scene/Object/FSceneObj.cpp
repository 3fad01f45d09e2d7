/*
 * Puts things on the map as scene nodes and takes them off again. A picture carries its name and
 * plate as children, so they move and leave with it, while the shadow is a node of its own. Loot
 * ends itself by a flight whose last step asks SceneObjAdmin to delete it; an effect shows no
 * picture but holds the key of a looping task.
 */
#include "Scene/Object/FSceneObj.h"

#include "App/GameAdmin.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/ImageView.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/SceneObjAdmin.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/LeadController.h"
#include "UI/Widgets/SceneLabel.h"

namespace {

/// The size of a name on screen, whatever the scale of its picture.
constexpr float kLabelScale = 0.8f;
constexpr float kFlightSeconds = 0.5f;
constexpr Point kLeadWaist{0, 50};
/// Around a name on the ground, which may be pale paving or snow.
constexpr Size kPlateMargin{12, 4};
constexpr const char* kPlateImage = "common/glass.png";
constexpr uint8_t kSeeThroughOpacity = 96;

}  // namespace

FSceneObj::FSceneObj(std::string name, Rgb3 nameColor) : m_Name(std::move(name)), m_NameColor(nameColor) {}

FSceneObj::~FSceneObj() {
    // The parent holds the nodes too, so dropping the references alone would leave them on screen.
    if (m_Sprite) m_Sprite->RemoveFromParent();
    if (m_Shadow) m_Shadow->RemoveFromParent();
}

void FSceneObj::Init(const std::string& image, Node& parent, Point position, float scale, bool withShadow) {
    const Ref<Sprite> sprite = Make<Sprite>(image);
    // Without a picture there is no shadow or name either.
    if (!sprite->GetTexture()) return;
    m_Sprite = parent.AddChild(sprite, MapData::Instance()->GetDepthAt(position));
    m_Sprite->SetAnchor({0.5f, 0});
    m_Sprite->SetPosition(position);
    m_Sprite->SetScale(scale);

    if (withShadow) m_Shadow = GameAdmin::Instance()->CreateShadow();
    if (m_Shadow) {
        m_Shadow->SetPosition(position);
        m_Shadow->SetScale(scale);
    }
    if (SceneLabel* label = CreateLabel(*m_Sprite, 1)) {
        const Size picture = m_Sprite->ContentSize();
        const Size text = label->getContentSize();
        // In the picture's own units: 100 by 60 with text 20 high puts the name at (50, 80).
        const Point at{picture.width / 2, picture.height + text.height};
        label->setPosition(at.x, at.y);
        // Behind the name, at a lower z.
        m_Plate = m_Sprite->AddChild(Make<ImageView>(kPlateImage), 0);
        m_Plate->SetNineSlice();
        m_Plate->SetAnchor({0.5f, 0.5f});
        m_Plate->SetContentSize({text.width + 2 * kPlateMargin.width, text.height + 2 * kPlateMargin.height});
        m_Plate->SetPosition(at);
        // A child takes on its parent's scale, which this undoes: at 0.5 the name gets 1.6 and
        // shows at 0.8. Zero is left out, as it cannot be divided by.
        if (scale != 0) {
            label->setScale(kLabelScale / scale);
            m_Plate->SetScale(kLabelScale / scale);
        }
    }
}

std::optional<Rect> FSceneObj::GetNameBox() const {
    if (!m_Label) return std::nullopt;
    return m_Plate ? m_Label->getSceneBox().Union(m_Plate->SceneBox()) : m_Label->getSceneBox();
}

void FSceneObj::ShowName(bool shown) {
    // Opacity leaves the nodes in place, so GetNameBox still measures a hidden name.
    const uint8_t opacity = shown ? 255 : 0;
    if (m_Label) m_Label->setOpacity(opacity);
    if (m_Plate) m_Plate->SetOpacity(opacity);
}

std::optional<Rect> FSceneObj::GetPictureBox() const {
    if (!m_Sprite) return std::nullopt;
    return m_Sprite->SceneBox();
}

void FSceneObj::SetSeeThrough(bool seeThrough) {
    if (m_Sprite) m_Sprite->SetOpacity(seeThrough ? kSeeThroughOpacity : 255);
}

bool FSceneObj::IsSeeThrough() const {
    // The opacity itself is the state, so this value must stay unlike that of an ordinary picture.
    return m_Sprite && m_Sprite->Opacity() == kSeeThroughOpacity;
}

SceneLabel* FSceneObj::CreateLabel(Node& parent, int z) {
    if (m_Name.empty()) return nullptr;
    m_Label = SceneLabel::Create(m_Name, m_NameColor);
    m_Label->attachToParent(&parent, z);
    return m_Label.get();
}

void LootSceneObj::RunRemoveSelfAction(float delay) {
    using namespace Actions;
    // Deletes this object, so nothing may touch a member after it has run.
    const auto removeSelf = [this] { SceneObjAdmin::Instance()->RemoveWaitRemoveSceneObj(this); };
    if (!m_Sprite) return removeSelf();

    // Picked up, it is no longer to be read.
    ShowName(false);
    if (m_Shadow) m_Shadow->RunAction(Sequence(Delay(delay), Hide()));
    // Fixed when the flight is set up; a lead that walks on is not followed.
    const Point target = LeadController::Instance()->GetLeadPos() + kLeadWaist;
    m_Sprite->RunAction(Sequence(Delay(delay), MoveTo(kFlightSeconds, target), Call(removeSelf)));
}

void EffectSceneObj::InitEffect(int effectId, Node& parent, Point position, float labelOffsetY) {
    const int z = MapData::Instance()->GetDepthAt(position);
    m_EffectTask = StartTask<FrameEffectTask>(effectId, &parent, position, FrameEffectTask::Loop, z);
    if (SceneLabel* label = CreateLabel(parent, z)) label->setPosition(position.x, position.y + labelOffsetY);
}

void EffectSceneObj::Purge() {
    // The effect loops until its task is purged through the key that InitEffect kept.
    FTaskMgr::Instance()->PurgeTask(m_EffectTask);
}
