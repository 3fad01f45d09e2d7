#pragma once

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// What the skill and science pages share: rows with a name, a description, a cost and a button, over the guild's
/// stocks.
class GuildStudyFence : public FFenceLayer {
public:
    /// Of one row.
    struct stStudy {
        std::string name;
        std::string desc;
        std::string res;
        Rgb3 resColor{};
        std::string title;
        bool enable = false;
        int tag = 0;
    };

protected:
    using FFenceLayer::FFenceLayer;

    struct Skill {
        Widget* root;
        Text* name;
        Text* desc;
        Text* res;
        Button* study;
    };

    /// A tap on a row's button sends `levelUp` with the button's tag.
    void InitRows(int levelUp);
    void Reset(int count) { m_Rows.create(count); }
    Skill* Row(int index) { return m_Rows.At(index); }
    void SetRow(Skill& row, const stStudy& study);
    void SetStocks(StringArg ore, StringArg crystal, StringArg guildPoints);

private:
    ScrollViewHelper::ItemBatchCreator<Skill> m_Rows;
};

/// The guild skills: the managers develop them, and every member learns what has been developed.
class GuildSkillFence : public Fence<GuildSkillFence, GuildStudyFence> {
public:
    static inline const int UI_GUILDSKILL_LEVELUP = NextUIEventId();  ///< Body: the skill id.

    GuildSkillFence() : Fence("gui/guild_skill_fence") {}

    void ResetSkills(int count) { Reset(count); }
    /// A disabled button takes no tap.
    void SetSkills(int index, const stStudy& study);
    void SetInfo(StringArg ore, StringArg crystal, StringArg guildPoints, StringArg credit);

private:
    void InitRoot() override { InitRows(UI_GUILDSKILL_LEVELUP); }
};

/// The guild's next level.
class GuildScienceFence : public Fence<GuildScienceFence, GuildStudyFence> {
public:
    static inline const int UI_GUILDSCIENCE_LEVELUP = NextUIEventId();

    GuildScienceFence() : Fence("gui/guild_science_fence") {}

    void ResetSciences(int count) { Reset(count); }
    /// The button is dimmed when not enabled, yet still sends.
    void SetSciences(int index, const stStudy& study);
    void SetInfo(StringArg ore, StringArg crystal, StringArg guildPoints) { SetStocks(ore, crystal, guildPoints); }

private:
    void InitRoot() override { InitRows(UI_GUILDSCIENCE_LEVELUP); }
};
