#pragma once

#include "UI/Core/IBasePanel.h"
#include "UI/Core/ItemBatchCreator.h"

/// What an NPC says, and the answers to choose from.
class CommonDlgPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "CommonDlg";

    static inline const int UI_COMMONDLG_SelectOption = NextUIEventId();  ///< Body: the option's tag.
    static inline const int UI_COMMONDLG_EXIT = NextUIEventId();

    CommonDlgPanel() : IBasePanel(ms_Name, "gui/common_dlg_panel", PANEL_POPUP) {}

    void SetContent(StringArg text);
    void ResetOptions(int count) { m_Options.create(count); }
    /// `icon` is never loaded: any name shows the layout's own marker.
    void SetOption(int index, StringArg icon, StringArg text, int tag);

private:
    struct OptionInfo {
        Widget* root;
        Widget* marker;
        Text* title;
    };

    void init() override;
    static OptionInfo BindOption(Widget* row);

    ScrollViewHelper::ItemBatchCreator<OptionInfo> m_Options;
    Text* m_Content = nullptr;
};
