#pragma once

#include <string>

#include "UI/Core/FFenceLayer.h"

/// The guild's record, the player's post in it, and the notice, which managers may edit in place.
class GuildInfoFence : public Fence<GuildInfoFence> {
public:
    static inline const int UI_GUILDINFO_CONTRIBUTE = NextUIEventId();
    static inline const int UI_GUILDINFO_MODIFYNOTICE = NextUIEventId();

    GuildInfoFence() : Fence("gui/guild_info_fence") {}

    void SetGuildInfo(StringArg name, StringArg level, StringArg members, StringArg ore, StringArg crystal,
                      StringArg credit);
    /// The field that is edited, and the text that shows it.
    void SetContent(StringArg input, StringArg notice);
    const std::string& GetContent() const;
    void SetNoticeModiyable(bool modifiable);
    void SetGuildSelfInfo(StringArg post, StringArg contribution);

private:
    void InitRoot() override;

    TextField* m_Input = nullptr;
    Text* m_Notice = nullptr;
};
