#pragma once

#include <string>
#include <vector>

#include "EngineTypes.h"

/// One run of text in a rich view.
struct stRichParams {
    /// As a position: wherever the last run ended.
    static constexpr Point kAtCursor{-1, -1};

    std::string text{};
    bool newLine = true;  ///< After this run.
    Rgb3 color{};
    Point anchor{0, 1};
    Point position = kAtCursor;
    int fontSize = 18;
    int tag = 0;
    bool touchable = false;

    void Reset() { *this = {}; }
};

/// Lays runs of text and images out in a scroll view, line after line like a chat log, and drops the oldest when they
/// grow past a maximum height. Add to it, then call `EndContent`; more may be added afterwards.
class RichViewImpl {
public:
    RichViewImpl(ScrollView* view, int lineGap, int maxHeight);
    ~RichViewImpl();

    void Attach(Widget* parent);
    void Detach();
    ScrollView* GetView() const;

    /// Empties the view.
    void BeginContent();
    void NewLine();
    void NewLineWithHeight(float height);
    Text* AddTextSingleLine(const stRichParams& run);
    /// Wraps the run, between words where it can, and returns its pieces.
    std::vector<Text*> AddTextMultiLine(const stRichParams& run);
    ImageView* AddImage(StringArg image, bool newLine, float scale = 1, Point anchor = {0, 1},
                        Point position = stRichParams::kAtCursor);
    /// Gives a widget of any kind the rest of the line.
    void AddLine(const Ref<Widget>& widget);
    Point GetCursor() const { return m_Cursor; }
    /// Places everything and scrolls to the top or the bottom; content shorter than the view stays at the top.
    void EndContent(bool toTop);
    void JumpToBottom();

private:
    struct Element {
        Widget* widget;
        float y;  ///< As if the inner area were no taller than the view.
    };

    void Place(Widget* widget, Point position, Size size, bool newLine);
    /// The bytes at the start of `text` that go on the current line.
    size_t FittingLength(const char* text, int fontSize) const;
    float Height() const { return m_ClosedHeight + m_LineHeight; }
    void DropOldestPage();

    Ref<ScrollView> m_View;
    Size m_ViewSize;
    float m_LineGap;
    float m_MaxHeight;

    std::vector<Element> m_Elements;
    Point m_Cursor;
    float m_ClosedHeight = 0;  ///< Of the lines above the cursor's.
    float m_LineHeight = 0;
};
