#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Store/Record.h"
#include "Vek/Singleton.h"

namespace Store {

class FieldReader;

inline std::string GetStorePath(const char* name) {
    return std::string("Stores/") + name;
}

}  // namespace Store

class FTableReaderBase {
public:
    virtual ~FTableReaderBase() = default;

    /// Replaces the rows with those of a file in the content folder. False when the file cannot be read.
    virtual bool LoadData(const char* path) = 0;

    const std::string& FileName() const { return m_FileName; }
    bool IsLoaded() const { return m_Loaded; }

protected:
    std::string m_FileName;
    bool m_Loaded = false;
};

/// The rows of one table, in key order. They stay where they are until the table is loaded again or cleared, and
/// may be read from any thread.
template <class Row>
class TableReader : public FTableReaderBase {
public:
    using Key = decltype(std::declval<Row>().Key());

    /// Compiled once, for each record type in AllTables.h.
    bool LoadData(const char* path) override;

    /// Loads the table's own file.
    bool Load() { return LoadData(Store::GetStorePath(Row::kFile).c_str()); }

    void ClearData() {
        m_Rows.clear();
        m_Loaded = false;
    }

    /// Null when there is no such row.
    const Row* Item(const Key& key) const {
        const auto found =
            std::partition_point(m_Rows.begin(), m_Rows.end(), [&](const Row& row) { return row.Key() < key; });
        return found != m_Rows.end() && found->Key() == key ? &*found : nullptr;
    }

    const std::vector<Row>& Rows() const { return m_Rows; }

private:
    /// Appends the next record; false, with nothing appended, when the record is not all there. Of rows with the same
    /// key, the first is kept when the rows are put in key order.
    static bool ReadItem(Store::FieldReader& reader, std::vector<Row>& rows);

    std::vector<Row> m_Rows;
};

/// The game's one reader of a table, loaded on first use. A table whose file is missing stays empty.
template <class Row>
class SharedTable final : public TableReader<Row>, public Vek::Singleton<SharedTable<Row>> {
public:
    SharedTable() { this->Load(); }

    /// `ItemReader::Find(id)`: the row, or null.
    static const Row* Find(const typename TableReader<Row>::Key& key) { return SharedTable::Instance()->Item(key); }
    static const std::vector<Row>& All() { return SharedTable::Instance()->Rows(); }
};
