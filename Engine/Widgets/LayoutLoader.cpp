/*
 * Builds a tree of widgets from the JSON of a layout file. TreeBuilder applies the styles of an
 * entry, expands a repeated entry into siblings, lets MakeWidget read the keys of each widget and
 * then descends into its children. Styles come before any read, since they may themselves supply
 * keys such as `children` or `repeat`. A broken limit throws Unusable from any depth, and
 * LoadLayout turns that into a log line and null, never a partial tree.
 */
#include "Engine/Widgets/LayoutLoader.h"

#include "Engine/Base/Log.h"
#include "Engine/Widgets/LayoutKeys.h"
#include "Engine/Widgets/LayoutStyles.h"
#include "Engine/Widgets/LayoutWidgets.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 32;
constexpr int kMaxWidgets = 5000;
constexpr int kMaxRepeat = 1000;

/// Ends the loading of a file.
struct Unusable {
    const char* reason;
};

/// The siblings that one entry of a layout stands for.
class Repeat {
public:
    // Members are initialised in the order of their declaration, so m_Each is filled before the
    // count falls back on its size. Each read also takes its key out of what the siblings share.
    explicit Repeat(LayoutKeys& keys)
        : m_Each(keys.List("each")),
          m_Count(keys.Integer("repeat").value_or(static_cast<int>(m_Each.size()))),
          m_Columns(keys.Integer("columns").value_or(0)),
          m_First(keys.Integer("first").value_or(0)),
          m_Step(keys.Pair("step").value_or(Point())),
          m_Start(keys.Pair("at").value_or(Point())) {
        if (m_Count < 0 || m_Count > kMaxRepeat) throw Unusable{"a repeat count is out of range"};
    }

    int Count() const { return m_Count; }

    Point PositionOf(int index) const {
        if (m_Columns <= 0) return m_Start + m_Step * static_cast<float>(index);
        // Cells fill row by row: with 3 columns, index 5 is column 2 of row 1.
        const Point cell(index % m_Columns, index / m_Columns);
        return m_Start + Point(m_Step.x * cell.x, m_Step.y * cell.y);
    }

    json OwnKeysOf(size_t index) const {
        // A `repeat` larger than the list is allowed, and the siblings past its end have no keys
        // of their own.
        if (index >= m_Each.size()) return json::object();
        return m_Each[index].is_string() ? json{{"text", m_Each[index]}} : m_Each[index];
    }

    void Number(json& widget, int index) const {
        for (const char* key : {"name", "text", "image"}) {
            if (!widget.contains(key) || !widget[key].is_string()) continue;
            auto& text = widget[key].get_ref<std::string&>();
            if (const size_t at = text.find("%d"); at != std::string::npos) {
                // Only the first %d is replaced: with `first` at 1, index 2 turns "slot%d" into
                // "slot3". The sum is widened so that it cannot overflow.
                text.replace(at, 2, std::to_string(int64_t{m_First} + index));
            }
        }
    }

private:
    json m_Each;
    int m_Count;
    int m_Columns;
    int m_First;
    Point m_Step;
    Point m_Start;
};

class TreeBuilder {
public:
    TreeBuilder(std::string_view path, json ownStyles) : m_Path(path), m_Styles(path, std::move(ownStyles)) {}

    Ref<Widget> BuildRoot(const json& entry) {
        json root = {{"size", {960, 640}}, {"anchor", "bottom-left"}};
        LayoutStyles::Merge(root, Styled(entry));
        return Build(std::move(root), nullptr, 0);
    }

private:
    json Styled(const json& entry) {
        if (!entry.is_object()) throw Unusable{"a widget is not a JSON object"};
        // The own keys of each sibling are styled as well, so an entry repeated 10 times uses up
        // 11.
        if (--m_EntriesLeft < 0) throw Unusable{"too many widgets"};
        auto styled = m_Styles.Apply(entry);
        if (!styled) throw Unusable{"styles extend each other without end"};
        return std::move(*styled);
    }

    Ref<Widget> Build(json styled, Widget* parent, int depth) {
        if (depth > kMaxDepth) throw Unusable{"widgets are nested too deeply"};
        LayoutKeys keys(std::move(styled), m_Path, m_Styles);
        // Taken out before ReportRemaining, which would otherwise log it as unknown.
        const json children = keys.List("children");
        Ref<Widget> widget = MakeWidget(keys, parent);
        keys.ReportRemaining();
        for (const json& child : children) AddEntry(child, *widget, depth + 1);
        return widget;
    }

    void AddEntry(const json& entry, Widget& parent, int depth) {
        json styled = Styled(entry);
        if (!styled.contains("repeat") && !styled.contains("each")) {
            Build(std::move(styled), &parent, depth);
            return;
        }

        LayoutKeys shared(std::move(styled), m_Path, m_Styles);
        const Repeat repeat(shared);
        for (int i = 0; i < repeat.Count(); ++i) {
            // Repeat has taken its keys, `at` included, so each sibling starts from the rest and
            // gets its own position.
            json item = shared.Remaining();
            item["at"] = {repeat.PositionOf(i).x, repeat.PositionOf(i).y};
            // What the entry spells out for all of them wins over a style that only this one has.
            json own = repeat.OwnKeysOf(i);
            // Since emplace keeps a key that is already there, the sibling's own value wins, then
            // the entry's, then that of the sibling's style. Children are left out, because
            // merging them a second time would double the unnamed ones.
            for (const auto& [key, value] : entry.items()) {
                if (own.is_object() && key != "children" && shared.Remaining().contains(key)) own.emplace(key, value);
            }
            LayoutStyles::Merge(item, Styled(own));
            repeat.Number(item, i);
            Build(std::move(item), &parent, depth);
        }
    }

    std::string_view m_Path;
    LayoutStyles m_Styles;
    int m_EntriesLeft = kMaxWidgets;
};

}  // namespace

Ref<Widget> LoadLayout(std::string_view path) {
    auto document = ReadLayoutFile(path);
    if (!document) return nullptr;

    // Indexing adds a null when the file has no styles. The key is erased afterwards, or the root
    // would report it as unknown.
    TreeBuilder builder(path, std::move((*document)["styles"]));
    document->erase("styles");
    try {
        return builder.BuildRoot(*document);
    } catch (const Unusable& failure) {
        LogError("{}: {}", path, failure.reason);
        return nullptr;
    }
}

}  // namespace Engine
