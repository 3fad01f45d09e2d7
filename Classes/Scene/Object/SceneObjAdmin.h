#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "Scene/Object/SceneObjKey.h"
#include "Scene/Unit/OverHead.h"
#include "Vek/Singleton.h"

namespace Engine {
class BitmapLabel;
}

class FSceneObj;
template <class Figure>
class FloatPool;

/// Owns what lies on the map besides units: loot, gravestones, jump points and floating figures. Without a map
/// nothing is made.
class SceneObjAdmin : public Vek::Singleton<SceneObjAdmin> {
public:
    SceneObjAdmin();
    ~SceneObjAdmin() override;

    /// Gives the existing object when the key is taken, and null for a type that has no picture.
    FSceneObj* CreateSceneObj(const SceneObjKey& key, const std::string& image, Point position, float scale,
                              bool withShadow, const std::string& name, Rgb3 color);
    /// A looping effect with a label `labelOffsetY` above it. Gives the existing object when the key is taken.
    FSceneObj* CreateEffectObjEx(const SceneObjKey& key, int effectId, Point position, const std::string& name,
                                 Rgb3 color, float labelOffsetY);
    /// An object that is not filed under its key. Loot lies there for about a second and then flies to the lead;
    /// anything else stays until the next `Flush`.
    void CreateFreeSceneObj(const SceneObjKey& key, const std::string& image, Point position, float scale,
                            bool withShadow, const std::string& name, Rgb3 color);
    FSceneObj* FetchSceneObj(const SceneObjKey& key) const;
    /// Shows the names of the objects that lie still where none of `covered` lies, and gives where those are on the
    /// screen.
    std::vector<Rect> ShowNamesClearOf(std::span<const Rect> covered);
    /// Where the gravestones that are drawn solid are on the screen.
    std::vector<Rect> GetGraveBoxes() const;
    /// A gravestone that stands in front of a face lets it show through. `faces` pairs each face with the height of
    /// the feet under it, both in the scene's space.
    void ShowFacesBehindGraves(std::span<const std::pair<Rect, float>> faces);
    void RemoveSceneObj(const SceneObjKey& key);
    /// Sends the loot of that key, if any, flying to the lead. The key is free at once.
    void PickUpLoot(const SceneObjKey& key);
    /// For flying loot that has arrived: deletes it.
    void RemoveWaitRemoveSceneObj(const FSceneObj* object);

    /// Plays an effect of the plain type once.
    void CreateEffectEx(int effectId, Node* parent, Point position);
    /// These run `action` on a figure that starts at scale 0, and remove the figure afterwards.
    void ShowNumberString(const std::string& font, const std::string& text, Rgb3 color, Ref<Action> action);
    void ShowImage(const std::string& image, Ref<Action> action);
    /// How far, in the scene's space, a figure's start and end move.
    struct FlightPlan {
        Point start;
        Point end;
    };
    /// Finds the way for a figure that floats up over heads, to keep clear of the names and faces on the screen, of
    /// the HUD and of the figures that are on their way, and keeps it for the figures after it. None when there is no
    /// room for it near its way.
    std::optional<FlightPlan> PlanFlight(const OverHead::Flight& flight);
    /// The ways of the figures that float now or soon, as planned.
    const std::vector<OverHead::Taken>& GetFlights() const { return m_Flights; }

    /// Removes everything. The tasks must have been flushed first.
    void Flush();

private:
    /// Takes a `LootSceneObj` and starts its flight.
    void addWaitRemoveSceneObj(std::unique_ptr<FSceneObj> loot, float delay);

    std::map<SceneObjKey, std::unique_ptr<FSceneObj>> m_Objects;
    std::vector<std::unique_ptr<FSceneObj>> m_FreeObjects;
    std::vector<std::unique_ptr<FSceneObj>> m_WaitRemove;
    std::unique_ptr<FloatPool<Engine::BitmapLabel>> m_Numbers;
    std::unique_ptr<FloatPool<Sprite>> m_Images;
    /// The ways of the floating figures, which end in the order of their planning only roughly.
    std::vector<OverHead::Taken> m_Flights;
};
