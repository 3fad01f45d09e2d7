/*
 * Picks the achievement rows that one page shows: those with an award to take first, then those
 * under way, then finished chains. Rows that share a name form a chain and are expected side by
 * side, since a change of name settles the chain before it. `Consider` must see the rows in table
 * order, and `Finish` comes once, at the end.
 */
#include "Proxy/Achievement/AchievementList.h"

#include <set>
#include <string>

namespace {

using Row = Store::AchievementInfo;

class Lister {
public:
    explicit Lister(const AchievementRecords& recordOf) : m_RecordOf(recordOf) {}

    void Consider(const Row& row) {
        if (row.name != m_ChainName) {
            EndChain();
            m_ChainName = row.name;
        }
        const pb::AchievementData* record = m_RecordOf(row.id);
        if (!record) {
            // Without a record only a chain's first stage shows, as under way; a later stage stays
            // hidden.
            if (row.prevStage == 0) Place(row, m_Running);
            return;
        }
        if (record->state() == pb::AchievementData::CLOSED) {
            // Each closed stage replaces the one before. If stages 1 and 2 are closed and 3 has no
            // record, stage 2 is listed as finished; if 2 is still under way, it shows instead of
            // 1.
            m_LastClosed = &row;
            return;
        }
        if (m_Placed.contains(row.name)) return;
        if (record->state() == pb::AchievementData::COMPLETED) return Place(row, m_Ready);
        if (record->state() == pb::AchievementData::UNCOMPLETE) return Place(row, m_Running);
        // A state this client does not know takes the chain's place and shows nothing.
        m_Placed.insert(row.name);
    }

    std::vector<const Row*> Finish() {
        // No further row follows to end the last chain.
        EndChain();
        std::vector<const Row*> list = std::move(m_Ready);
        list.insert(list.end(), m_Running.begin(), m_Running.end());
        list.insert(list.end(), m_Finished.begin(), m_Finished.end());
        return list;
    }

private:
    void Place(const Row& row, std::vector<const Row*>& group) {
        m_Placed.insert(row.name);
        group.push_back(&row);
    }

    /// A chain with nothing under way shows the last stage whose award was taken.
    void EndChain() {
        if (m_LastClosed && !m_Placed.contains(m_ChainName)) Place(*m_LastClosed, m_Finished);
        m_LastClosed = nullptr;
    }

    const AchievementRecords& m_RecordOf;
    std::string m_ChainName;
    const Row* m_LastClosed = nullptr;
    std::set<std::string> m_Placed;
    std::vector<const Row*> m_Ready, m_Running, m_Finished;
};

}  // namespace

// The result points into `table`, so it holds only while the table lives and its rows stay in
// place.
std::vector<const Store::AchievementInfo*> ListAchievements(const std::vector<Store::AchievementInfo>& table, int page,
                                                            const AchievementRecords& recordOf) {
    Lister lister(recordOf);
    for (const Row& row : table) {
        // A row needs a name to join its chain and an award to show.
        const bool usable = !row.name.empty() && !row.awards.empty();
        if (usable && row.listed != 0 && row.page == page) lister.Consider(row);
    }
    return lister.Finish();
}
