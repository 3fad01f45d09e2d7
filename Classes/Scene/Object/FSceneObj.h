#pragma once

#include <memory>
#include <optional>
#include <string>

#include "EngineTypes.h"
#include "Scene/Task/FTask.h"

class SceneLabel;

/// Something that lies on the map, with an optional name over it. Its nodes leave the scene with it.
class FSceneObj {
public:
    FSceneObj(std::string name, Rgb3 nameColor);
    FSceneObj(const FSceneObj&) = delete;
    FSceneObj& operator=(const FSceneObj&) = delete;
    virtual ~FSceneObj();

    /// The picture stands on `position`. Nothing is shown when it cannot be loaded.
    void Init(const std::string& image, Node& parent, Point position, float scale, bool withShadow);
    /// Stops the tasks that the object has started.
    virtual void Purge() {}
    /// Where the name lies on the screen, with its plate, shown or not; none without a name.
    std::optional<Rect> GetNameBox() const;
    /// The name of something that lies where the player is to look at something else is not drawn meanwhile.
    void ShowName(bool shown);
    /// Where the picture lies on the screen; none without one.
    std::optional<Rect> GetPictureBox() const;
    /// Faint, so that what stands behind it shows through.
    void SetSeeThrough(bool seeThrough);
    bool IsSeeThrough() const;

protected:
    /// Null when the object has no name.
    SceneLabel* CreateLabel(Node& parent, int z);

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_Shadow;

private:
    std::string m_Name;
    Rgb3 m_NameColor;
    std::unique_ptr<SceneLabel> m_Label;
    /// Behind the name, when it lies on a picture, which holds it.
    ImageView* m_Plate = nullptr;
};

/// A dropped item.
class LootSceneObj final : public FSceneObj {
public:
    using FSceneObj::FSceneObj;

    /// Flies to where the lead is now, then has the manager delete it, which may happen during the call.
    void RunRemoveSelfAction(float delay);
};

/// A looping effect with a label, such as a jump point.
class EffectSceneObj final : public FSceneObj {
public:
    using FSceneObj::FSceneObj;

    void InitEffect(int effectId, Node& parent, Point position, float labelOffsetY);
    void Purge() override;

private:
    TaskKey m_EffectTask = FTask::ms_InvalidKey;
};
