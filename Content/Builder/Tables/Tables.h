#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "Store/AllTables.h"

namespace Builder {

template <class Row>
struct SourceRow {
    Row row;
    std::string origin;  ///< The file and the row's number in it, for error messages.
};

template <class Row>
using Table = std::map<decltype(Row().Key()), SourceRow<Row>>;

/// The rows of every table, as read from their sources.
class Tables {
public:
    template <class Row>
    Table<Row>& Of() {
        return std::get<Table<Row>>(m_Tables);
    }

    template <class Row>
    const Table<Row>& Of() const {
        return std::get<Table<Row>>(m_Tables);
    }

private:
#define TABLE_OF(Row) , Table<Store::Row>
    std::tuple<std::monostate STORE_FOR_EACH_TABLE(TABLE_OF)> m_Tables;
#undef TABLE_OF
};

/// The name that a table's sources go by: "item" for "item_info_c.dat".
std::string SourceName(std::string_view tableFile);

/// The rows of the sources under `<contentSource>/Tables`. Logs an error for each that does not fit its table.
Tables ReadTables(const std::filesystem::path& contentSource);

/// Logs an error for each row that names a missing row, or a file that is missing from the content folder.
void CheckReferences(const Tables& tables);

}  // namespace Builder
