/*
 * Builds the item tooltip and opens the item view around it. ShowItemView finds the table row,
 * clears the buttons of the previous item and lets a TooltipWriter fill the panel. The writer
 * handles a concrete item as well as a bare table row, such as goods in a shop, where the item
 * pointer is null and the parts about its condition, upgrades and gems are left out. Callers add
 * their own buttons afterwards, since opening the view removes them.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Store/SkillTables.h"
#include "Store/Texts.h"
#include "Store/Wording.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Item/ItemViewPanel.h"
#include "Vek/Format.h"

using UtilityHelper::format;

namespace {

using Column = ItemViewPanel::Column;

using Engine::kGreen;
using Engine::kRed;
using Engine::kWhite;
constexpr Rgb3 kSoftGreen{111, 255, 111};
constexpr Rgb3 kSoftRed{255, 111, 111};
constexpr Rgb3 kSoftBlue{111, 111, 255};
constexpr Rgb3 kOrange{255, 111, 33};
constexpr Rgb3 kOchre{197, 145, 44};
constexpr Rgb3 kGrey{155, 155, 155};

constexpr int kFlagFontSize = 16;
constexpr float kGemScale = 0.5f;
// All six low bits set; a raceMask equal to this admits every race.
constexpr int kEveryRace = 63;
constexpr int kDurationPerPoint = 100;

std::string Labelled(ItemText label, int value) {
    return format("%s:%d", TextById(label), value);
}

std::string Labelled(ItemText label, const std::string& value) {
    return format("%s:%s", TextById(label), value);
}

/// Writes one item into the tooltip.
class TooltipWriter {
public:
    // The writer keeps a reference to the row and a bare pointer to the item, so both must outlive
    // it. m_Piece stays null for anything that is not equipment and for equipment without an entry
    // in its own table.
    TooltipWriter(ItemViewPanel& view, const pb::ItemData* item, const Store::ItemInfo& row)
        : m_View(view),
          m_Item(item),
          m_Row(row),
          m_Piece(IsEquipment(row.type) ? EquipmentReader::Find(row.id) : nullptr) {}

    void Write() {
        m_View.BeginContent();
        Flags();
        if (m_Row.sellable) {
            // A bound item is labelled with its worth instead of what shops pay, though the figure
            // is the same.
            m_View.AddPrice(TextById(IsBound() ? ItemText::Worth : ItemText::ShopsPay), m_Row.sellPrice);
        } else {
            m_View.NewLine();
        }
        IsEquipment(m_Row.type) ? Equipment() : OtherItem();
        m_View.EndContent();
        Header();
    }

private:
    // A bare table row has no item and so counts as unbound.
    bool IsBound() const { return m_Item && m_Item->bind() == 1; }

    void Line(StringArg text, Rgb3 color = kWhite) { m_View.AddTextSingleLine(text, {.color = color}); }
    // Leaves the line open, so that the next text continues on it; Line closes it.
    void Start(StringArg text, Rgb3 color) { m_View.AddTextSingleLine(text, {.color = color, .newLine = false}); }

    void Header() {
        const int ability = m_Piece ? static_cast<int>(m_Piece->ability) : 0;
        m_View.SetItemInfo(GeneratorItemWidgetInfo(m_Item, &m_Row), m_Row.name, GetRarityColor(m_Row.rarity),
                           ability != 0 ? Labelled(ItemText::Ability, ability) : "");
        m_View.ResetGradeInfo();
        const auto comparison = CompareWithWorn(&m_Row);
        if (!comparison) return;
        // The sign is dropped because the arrow and colour carry it, and the fraction is cut off:
        // a gain of -12.7 shows as 12 beside a red arrow.
        const std::string difference = std::to_string(static_cast<int>(std::abs(comparison->gain)));
        if (comparison->IsBetter()) {
            m_View.SetGradeInfo(BetterArrowImage(m_Row), difference, kGreen);
        } else if (comparison->gain < 0) {
            // A comparison that is neither better nor below zero shows no grade at all.
            m_View.SetGradeInfo("UI/other/arrow_down01.png", difference, kRed);
        }
    }

    void Flags() {
        const bool bound = IsBound();
        const std::pair<ItemText, bool> flags[] = {{ItemText::Sellable, m_Row.sellable},
                                                   {ItemText::Tradable, m_Row.tooltipFlag2},
                                                   {ItemText::Auctionable, m_Row.tooltipFlag3}};
        for (const auto& [text, set] : flags) {
            // Binding overrides all three table flags, so a bound item shows every one of them as
            // not allowed.
            const bool allowed = set && !bound;
            m_View.AddTextSingleLine(
                format("%s  ", TextById(static_cast<int>(text) + (allowed ? 0 : 1))),
                {.color = allowed ? kSoftGreen : kSoftRed, .newLine = false, .fontSize = kFlagFontSize});
        }
        m_View.NewLine();
    }

    void Equipment() {
        m_View.AddTextMultiLine(m_Row.description, kOrange);
        Start(Labelled(ItemText::RequiredLevel, m_Row.levelReq), IsAboveLeadLevel(m_Row.levelReq) ? kRed : kWhite);
        if (!m_Piece) return;

        // Both calls write on the right of the line opened by the required level, and either may
        // write nothing; the NewLine below ends that line in each case. Time left is for pieces
        // outside PACKAGE_EQUIP that have a lifetime, and durability is for the others.
        m_Piece->package != PACKAGE_EQUIP&& m_Row.lifetimeDays > 0 ? TimeLeft() : Durability();
        m_View.NewLine();
        m_View.AddSeparator();
        Wearers();
        TwoColumns(AttributeTexts(*m_Piece, ":", 1), kWhite);
        m_View.AddSeparator();
        // What follows belongs to one concrete piece, so a bare table row ends here.
        if (!m_Item) return;
        Upgrade(m_Item->equip_info().star());
        Grooves();
    }

    void TimeLeft() {
        if (!m_Item || m_Item->expired_time() <= 0) return;
        const int64_t now = MainProxy::Instance()->GetServerTime();
        // Subtracting as unsigned avoids signed overflow. The result wraps for a past expiry, but
        // the test below then picks the expired text instead. An expiry of 5000 at server time
        // 4400 gives 600 seconds, and equal times give 0 seconds rather than expired.
        const uint64_t seconds = static_cast<uint64_t>(m_Item->expired_time()) - static_cast<uint64_t>(now);
        const std::string left =
            m_Item->expired_time() < now
                ? TextOrEmpty(ItemText::Expired)
                : UtilityHelper::stringTime(static_cast<unsigned>(std::min<uint64_t>(seconds, UINT_MAX)));
        m_View.AddTextSingleLine(Labelled(ItemText::TimeLeft, left),
                                 {.color = kOchre, .newLine = false, .column = Column::RightHalf});
    }

    void Durability() {
        const int full = m_Piece->maxDurability;
        if (full == 0) return;
        // The item stores durability in hundredths, and the division rounds down: 2550 shows as
        // 25. A bare table row is shown at full durability.
        const int left = m_Item ? m_Item->equip_info().duration() / kDurationPerPoint : full;
        m_View.AddTextSingleLine(format("%s:%d/%d", TextById(ItemText::Durability), left, full),
                                 {.newLine = false, .column = Column::RightEdge});
    }

    void Wearers() {
        // A piece open to every race with no note prints nothing, not even the separator.
        if (m_Row.raceMask == kEveryRace && m_Piece->allRaceNote.empty()) return;
        m_Row.raceMask == kEveryRace ? Line(Labelled(ItemText::WornBy, m_Piece->allRaceNote), kOrange) : Races();
        m_View.AddSeparator();
    }

    void Races() {
        Line(Labelled(ItemText::Races, RaceMaskToString(m_Row.raceMask)), AdmitsLeadRace(m_Row) ? kWhite : kRed);
    }

    void TwoColumns(const std::vector<std::string>& texts, Rgb3 color) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // Odd positions go to the right half and end the line. A last text on the left must
            // end it too: of three texts, the second and third each close a line.
            const bool right = i % 2 == 1;
            m_View.AddTextSingleLine(texts[i], {.color = color,
                                                .newLine = right || i + 1 == texts.size(),
                                                .column = right ? Column::RightHalf : Column::Cursor});
        }
    }

    void Upgrade(int star) {
        const Store::EquipUpgradeInfo* upgrade = EquipUpgradeReader::Find(star);
        if (!upgrade) return;
        // The cast comes before the division because integers would lose the fraction: 15 percent
        // becomes a factor of 0.15 and not 0.
        const auto bonuses = AttributeTexts(*m_Piece, "+", static_cast<float>(upgrade->bonusPercent) / 100);
        // Checked before the heading is written, so that no heading stands without bonuses under
        // it.
        if (bonuses.empty()) return;
        Line(Labelled(ItemText::UpgradeBonus, GetEquipIntensifyGrade(static_cast<int>(m_Piece->ability), star)));
        TwoColumns(bonuses, kSoftGreen);
    }

    void Grooves() {
        if (m_Item->equip_info().grooves().empty()) return;
        Line(Labelled(ItemText::GemBonus, GetEquipGroovesGrade(m_Item)));
        for (const int gemId : m_Item->equip_info().grooves()) {
            const Store::GemAttributeInfo* gem = GemAttributeReader::Find(gemId);
            const Store::ItemInfo* row = ItemReader::Find(gemId);
            // An id without a gem entry is drawn as an empty groove. A gem that lacks an item row
            // or a readable value is skipped without a line.
            if (!gem) {
                m_View.AddImage(kEmptySlotImage, kGemScale);
                Line(TextById(ItemText::EmptyGroove), kGrey);
            } else if (std::string value, name; row && GetGemAttributeValue(gem, value, name)) {
                m_View.AddImage(ItemIconImage(*row), kGemScale);
                Start(row->name, kWhite);
                Line(format("   %s+%s", name, value), kSoftBlue);
            }
        }
    }

    void OtherItem() {
        Line(Labelled(ItemText::RequiredLevel, m_Row.levelReq));
        m_View.AddSeparator();
        m_View.AddTextMultiLine(m_Row.description, kOrange);
        if (std::string value, name;
            IsGemItem(m_Row.type) && GetGemAttributeValue(GemAttributeReader::Find(m_Row.id), value, name)) {
            Line(format("%s+%s", name, value), kOrange);
        }
        if (IsSkillBook(m_Row.type)) SkillBook();
    }

    void SkillBook() {
        Races();
        const Store::SkillBookInfo* book = SkillBookReader::Find(m_Row.id);
        // Two lookups are needed: the item id leads to the book, and the book's skill id and level
        // together lead to the skill. If either fails, the level line is left out and the races
        // stay.
        const Store::SkillInfo* skill = book ? SkillReader::Find({book->skillId, book->skillLevel}) : nullptr;
        if (skill)
            Line(Labelled(ItemText::SkillLevel, skill->levelReq), IsAboveLeadLevel(skill->levelReq) ? kRed : kWhite);
    }

    ItemViewPanel& m_View;
    const pb::ItemData* m_Item;
    const Store::ItemInfo& m_Row;
    const Store::EquipInfo* m_Piece;
};

ItemViewPanel* ShowWithoutButtons(const pb::ItemData* item, const Store::ItemInfo* row) {
    // Without a row the panel is not opened, and callers take the null as a sign to stop.
    if (!row) return nullptr;
    ItemViewPanel* view = UIAdmin::SetVisible<ItemViewPanel>(true);
    // The view is shared by every item, so buttons and extras from the last one are cleared before
    // the text is written.
    view->ResetFunctionButtons();
    view->SetItemExtraButtons({});
    ItemProxy::RefreshItemViewInfo(item, row);
    return view;
}

}  // namespace

void ItemProxy::RefreshItemViewInfo(const pb::ItemData* item, const Store::ItemInfo* row) {
    // Rewrites the text and leaves the buttons alone, so it can also update a view that is already
    // open.
    if (row) TooltipWriter(*UIAdmin::FetchPanel<ItemViewPanel>(), item, *row).Write();
}

ItemViewPanel* ItemProxy::ShowItemView(int itemId) {
    return ShowWithoutButtons(nullptr, ItemReader::Find(itemId));
}

ItemViewPanel* ItemProxy::ShowItemView(const pb::ItemData& item) {
    return ShowWithoutButtons(&item, RowOf(&item));
}
