/*
 * Owns what lies on the map and shows floating figures over it. Keyed objects live in m_Objects
 * until removed by key or flushed, unkeyed ones in m_FreeObjects until Flush, and loot being
 * picked up waits in m_WaitRemove until its flight ends. Numbers and images come from two pools,
 * and m_Flights remembers the ways given to figures so that later ones keep clear. Further methods
 * compare boxes on screen, to hide covered names and fade graves in front of faces.
 */
#include "Scene/Object/SceneObjAdmin.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Text/BitmapLabel.h"
#include "Scene/Map/MapData.h"
#include "Scene/Object/FSceneObj.h"
#include "Scene/Object/FloatPool.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/UnitAdmin.h"
#include "Store/EffectTables.h"

namespace {

// Null when there is no parent to put it on, or for a type not handled here. An image that fails
// to load still gives an object, which shows nothing.
std::unique_ptr<FSceneObj> MakeObject(int type, const std::string& image, Point position, float scale, bool withShadow,
                                      const std::string& name, Rgb3 color) {
    Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return nullptr;

    std::unique_ptr<FSceneObj> object;
    if (type == SCENEOBJ_LOOT) {
        object = std::make_unique<LootSceneObj>(name, color);
    } else if (type == SCENEOBJ_GRAVE || type == SCENEOBJ_MONSTER_GRAVE || type == SCENEOBJ_PLAIN) {
        object = std::make_unique<FSceneObj>(name, color);
    }
    if (object) object->Init(image, *parent, position, scale, withShadow);
    return object;
}

/// How far a figure may rise, in its own heights, to keep clear of the HUD and of the edges of the screen.
constexpr float kSeenRise = 4;

bool IsGrave(const SceneObjKey& key) {
    return key.type == SCENEOBJ_GRAVE || key.type == SCENEOBJ_MONSTER_GRAVE;
}

/// From 0.5 up to 1.5 seconds, so that the items of one drop fly one after another.
float RandomFlightDelay() {
    return static_cast<float>(lrand48() % 1000 + 500) / 1000;
}

}  // namespace

SceneObjAdmin::SceneObjAdmin()
    : m_Numbers(std::make_unique<FloatPool<Engine::BitmapLabel>>()), m_Images(std::make_unique<FloatPool<Sprite>>()) {}

SceneObjAdmin::~SceneObjAdmin() = default;

FSceneObj* SceneObjAdmin::CreateSceneObj(const SceneObjKey& key, const std::string& image, Point position, float scale,
                                         bool withShadow, const std::string& name, Rgb3 color) {
    // A key in use keeps its object as it is; the other arguments are then ignored.
    if (FSceneObj* existing = FetchSceneObj(key)) return existing;
    std::unique_ptr<FSceneObj> object = MakeObject(key.type, image, position, scale, withShadow, name, color);
    // A failure stores nothing, so the loops over m_Objects need no test for null.
    return object ? (m_Objects[key] = std::move(object)).get() : nullptr;
}

FSceneObj* SceneObjAdmin::CreateEffectObjEx(const SceneObjKey& key, int effectId, Point position,
                                            const std::string& name, Rgb3 color, float labelOffsetY) {
    if (FSceneObj* existing = FetchSceneObj(key)) return existing;
    Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return nullptr;

    auto object = std::make_unique<EffectSceneObj>(name, color);
    object->InitEffect(effectId, *parent, position, labelOffsetY);
    return (m_Objects[key] = std::move(object)).get();
}

void SceneObjAdmin::CreateFreeSceneObj(const SceneObjKey& key, const std::string& image, Point position, float scale,
                                       bool withShadow, const std::string& name, Rgb3 color) {
    // The key gives no more than the type here and is not stored, so these objects cannot be
    // fetched.
    std::unique_ptr<FSceneObj> object = MakeObject(key.type, image, position, scale, withShadow, name, color);
    if (object && key.type == SCENEOBJ_LOOT) {
        addWaitRemoveSceneObj(std::move(object), RandomFlightDelay());
    } else if (object) {
        m_FreeObjects.push_back(std::move(object));
    }
}

FSceneObj* SceneObjAdmin::FetchSceneObj(const SceneObjKey& key) const {
    const auto found = m_Objects.find(key);
    return found != m_Objects.end() ? found->second.get() : nullptr;
}

void SceneObjAdmin::RemoveSceneObj(const SceneObjKey& key) {
    // Taken out of the map first, the object lives until Purge has returned and is then deleted.
    if (const auto entry = m_Objects.extract(key)) entry.mapped()->Purge();
}

void SceneObjAdmin::PickUpLoot(const SceneObjKey& key) {
    // The cast fails for a missing key as for other types, which leaves the map as it was and
    // keeps the cast in addWaitRemoveSceneObj valid.
    if (!dynamic_cast<LootSceneObj*>(FetchSceneObj(key))) return;
    addWaitRemoveSceneObj(std::move(m_Objects.extract(key).mapped()), 0);
}

void SceneObjAdmin::addWaitRemoveSceneObj(std::unique_ptr<FSceneObj> loot, float delay) {
    // Stored before the call, because loot without a picture asks for its removal at once and is
    // looked up in this list. Whatever is passed in must be a LootSceneObj.
    static_cast<LootSceneObj&>(*m_WaitRemove.emplace_back(std::move(loot))).RunRemoveSelfAction(delay);
}

void SceneObjAdmin::RemoveWaitRemoveSceneObj(const FSceneObj* object) {
    std::erase_if(m_WaitRemove, [object](const auto& flying) { return flying.get() == object; });
}

void SceneObjAdmin::CreateEffectEx(int effectId, Node* parent, Point position) {
    const Store::EffectInfo* effect = EffectReader::Find(effectId);
    if (!parent || !effect || effect->type != EFFECT_TYPE_PLAIN) return;
    StartTask<FrameEffectTask>(effectId, parent, position, FrameEffectTask::Once, FrameEffectTask::kTopZ);
}

void SceneObjAdmin::ShowNumberString(const std::string& font, const std::string& text, Rgb3 color, Ref<Action> action) {
    Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return;
    Engine::BitmapLabel* label = m_Numbers->Show(*parent, std::move(action));
    // A reused label still has its last font, text and colour, so all three are set anew.
    label->SetFont(font);
    label->SetText(text);
    label->SetColor(color);
}

void SceneObjAdmin::ShowImage(const std::string& image, Ref<Action> action) {
    Node* parent = MapData::Instance()->GetOrderParent();
    if (!parent) return;
    m_Images->Show(*parent, std::move(action))->SetTexture(Engine::TextureCache::Instance().Load(image));
}

std::optional<SceneObjAdmin::FlightPlan> SceneObjAdmin::PlanFlight(const OverHead::Flight& flight) {
    // A way that ends just when the new flight begins no longer counts.
    std::erase_if(m_Flights, [now = flight.begin](const OverHead::Taken& way) { return way.until <= now; });
    std::vector<OverHead::Taken> taken = UnitAdmin::Instance()->GetOverHead();
    taken.insert(taken.end(), m_Flights.begin(), m_Flights.end());
    // Clear of the HUD and on the screen, and no farther from its way than it can be told whose it is: it stops short
    // under the HUD if it must.
    std::vector<OverHead::Taken> seen = taken;
    const std::vector<OverHead::Taken>& offField = UnitAdmin::Instance()->GetOffField();
    seen.insert(seen.end(), offField.begin(), offField.end());
    const float height = std::max(flight.start.size.height, flight.end.size.height);
    OverHead::Flight shorter = flight;
    std::optional<Point> offset;
    // Each try ends one figure height lower, until a way is found or the end would sink below the
    // start. Rising from 100 to 160 with a height of 24, it tries drops of 0, 24 and 48; 72 would
    // end at 88.
    for (float drop = 0; !offset && flight.end.MinY() - drop >= flight.start.MinY(); drop += height) {
        shorter.end.origin.y = flight.end.origin.y - drop;
        offset = OverHead::FindWay(shorter, seen, kSeenRise * height);
    }
    if (!offset) return std::nullopt;
    for (const OverHead::Taken& way : shorter.Way(*offset)) m_Flights.push_back(way);
    // The second value moves the end, lowering included: an offset of (10, 0) after a drop of 24
    // gives (10, -24).
    return FlightPlan{*offset, *offset + shorter.end.origin - flight.end.origin};
}

std::vector<Rect> SceneObjAdmin::ShowNamesClearOf(std::span<const Rect> covered) {
    std::vector<Rect> boxes;
    for (const auto& [key, object] : m_Objects) {
        const std::optional<Rect> box = object->GetNameBox();
        if (!box) continue;
        // Hidden names are measured too, so one comes back once nothing covers it.
        const bool clear = std::ranges::none_of(covered, [&](const Rect& other) { return other.Intersects(*box); });
        object->ShowName(clear);
        if (clear) boxes.push_back(*box);
    }
    return boxes;
}

std::vector<Rect> SceneObjAdmin::GetGraveBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& [key, object] : m_Objects) {
        // A faded grave lets what is behind it show, so its box is left out.
        const std::optional<Rect> box =
            IsGrave(key) && !object->IsSeeThrough() ? object->GetPictureBox() : std::nullopt;
        if (box) boxes.push_back(*box);
    }
    return boxes;
}

void SceneObjAdmin::ShowFacesBehindGraves(std::span<const std::pair<Rect, float>> faces) {
    for (const auto& [key, object] : m_Objects) {
        const std::optional<Rect> box = IsGrave(key) ? object->GetPictureBox() : std::nullopt;
        if (!box) continue;
        // Lower on the screen, the stone is drawn over the unit.
        object->SetSeeThrough(std::ranges::any_of(faces, [&](const std::pair<Rect, float>& face) {
            // With its foot at 90, a stone fades over a face paired with 100 if the two boxes
            // meet; with its foot at 120 it does not. An empty list makes it solid again.
            return box->MinY() <= face.second && box->Intersects(face.first);
        }));
    }
}

void SceneObjAdmin::Flush() {
    m_Objects.clear();
    m_FreeObjects.clear();
    m_WaitRemove.clear();
    // The pools stay, each with up to 12 idle nodes for later use.
    m_Numbers->Flush();
    m_Images->Flush();
    m_Flights.clear();
}
