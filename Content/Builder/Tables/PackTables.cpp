/*
 * Turns the JSON sources of the data tables into typed rows, writes each table to its store file
 * and then checks what the rows refer to. ReadSources groups raw rows by table name, and
 * ReadTables moves each group into the table that claims it. Mistakes in the sources are logged
 * and the work goes on, so that one run can show many of them.
 */
#include <algorithm>

#include "Content/Builder/Steps.h"
#include "Content/Builder/Tables/RowParser.h"
#include "Content/Builder/Tables/Tables.h"
#include "Content/Builder/Tools/Disk.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Store/TableWriter.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

struct JsonRow {
    nlohmann::json fields;
    std::string origin;
};

/// The rows of every source, by the table's name: the file's stem, or the folder that holds it.
using Sources = std::map<std::string, std::vector<JsonRow>>;

// Gives an array in every case: a file that cannot be read, cannot be parsed or holds something
// else counts as having no rows.
nlohmann::json ParseFile(const fs::path& file, const std::string& shownName) {
    try {
        const std::string text = Engine::Files::Read(file.string()).value_or("[]");
        nlohmann::json rows = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
        if (rows.is_array()) return rows;
        Engine::LogError("{}: expected an array of rows", shownName);
    } catch (const nlohmann::json::exception& error) {
        Engine::LogError("{}: {}", shownName, error.what());
    }
    return nlohmann::json::array();
}

Sources ReadSources(const fs::path& contentSource) {
    const fs::path folder = contentSource / "Tables";
    Sources sources;
    for (const fs::path& file : ListFiles(folder, ".json")) {
        const std::string shownName = file.lexically_relative(contentSource).string();
        // The first part of the relative path names the table: "items.json" and
        // "items/swords.json" both feed "items". The entry is made even for a file without rows,
        // so a wrong name still gets noticed.
        std::vector<JsonRow>& rows = sources[file.lexically_relative(folder).begin()->stem().string()];
        int number = 0;
        for (nlohmann::json& fields : ParseFile(file, shownName)) {
            rows.push_back({std::move(fields), fmt::format("{}, row {}", shownName, ++number)});
        }
    }
    return sources;
}

template <class Row>
void AddRow(const JsonRow& source, Table<Row>& table) {
    Row row;
    RowParser(source.origin).Parse(source.fields, row);
    // A row that is too long still joins the table, so that rows which refer to it are not
    // reported as well.
    if (Store::EncodedSize(row) > Store::kMaxRecordBytes) {
        Engine::LogError("{}: longer than {} bytes", source.origin, Store::kMaxRecordBytes);
    }
    // `try_emplace` keeps the first row with a key, and its origin goes into the message about the
    // second.
    const auto [entry, added] = table.try_emplace(row.Key(), SourceRow<Row>{row, source.origin});
    if (!added) Engine::LogError("{}: has the same key as {}", source.origin, entry->second.origin);
}

template <class Row>
void SaveTable(const Table<Row>& table, const fs::path& output) {
    std::vector<Row> rows;
    for (const auto& [key, entry] : table) rows.push_back(entry.row);
    WriteFile(output / Store::GetStorePath(Row::kFile), Store::WriteTable(rows));
}

}  // namespace

std::string SourceName(std::string_view tableFile) {
    if (tableFile == Store::Texts_CN_Info::kFile) return "texts";
    // The earlier match wins: "item_info_c.dat" gives 4 and 9, hence "item". With neither ending,
    // both are npos and the whole name stays.
    return std::string(tableFile.substr(0, std::min(tableFile.find("_info_c.dat"), tableFile.find("_c.dat"))));
}

Tables ReadTables(const fs::path& contentSource) {
    Sources sources = ReadSources(contentSource);
    Tables tables;
    Store::ForEachTable([&]<class Row>(const Row&) {
        // `extract` takes the group out of `sources`, so what remains after the loop belongs to no
        // table.
        if (const auto source = sources.extract(SourceName(Row::kFile))) {
            for (const JsonRow& row : source.mapped()) AddRow<Row>(row, tables.Of<Row>());
        }
    });
    for (const auto& [name, rows] : sources) Engine::LogError("Tables/{}: no table has this name", name);
    return tables;
}

void PackTables(const Folders& folders) {
    const Tables tables = ReadTables(folders.source);
    Store::ForEachTable([&]<class Row>(const Row&) { SaveTable<Row>(tables.Of<Row>(), folders.output); });
    // Needs all tables read, since a row may refer to any of them.
    CheckReferences(tables);
}

}  // namespace Builder
