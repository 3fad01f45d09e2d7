#include "Store/TableReader.h"

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Store/AllTables.h"
#include "Store/TableWriter.h"
#include "Vek/Stream.h"

namespace Store {

/// Takes fields from a stream. Each `Read` returns false when the field is not all there.
class FieldReader {
public:
    explicit FieldReader(Vek::Stream& stream) : m_Stream(stream) {}

    template <class Value>
    requires std::is_arithmetic_v<Value> || std::is_same_v<Value, String>
    bool Read(Value& value) { return !(m_Stream >> value).failed(); }

    template <class Element>
    bool Read(std::vector<Element>& elements) {
        static const size_t smallestElement = EncodedSize(Element{});
        int32_t count = 0;
        if (!Read(count) || count < 0) return false;
        if (static_cast<size_t>(count) > m_Stream.getRemainingRData() / smallestElement) return false;
        elements.resize(static_cast<size_t>(count));
        return ReadEach(elements);
    }

    template <class Element, size_t Count>
    bool Read(std::array<Element, Count>& elements) {
        return ReadEach(elements);
    }

    template <Record T>
    bool Read(T& record) {
        return record.VisitFields([this](auto&... fields) { return (this->Read(fields) && ...); });
    }

private:
    bool ReadEach(auto& elements) {
        for (auto& element : elements) {
            if (!Read(element)) return false;
        }
        return true;
    }

    Vek::Stream& m_Stream;
};

namespace {

/// Hands the records to `readItem` until one is incomplete, and returns the number of bytes left over.
size_t ReadRecords(std::string_view bytes, const std::function<bool(FieldReader&)>& readItem) {
    Vek::Stream stream;
    FieldReader reader(stream);
    while (!bytes.empty()) {
        // A record cut by the end of the window is read again at the start of the next.
        const size_t window = std::min(bytes.size(), Vek::Stream::kCapacity);
        stream.reset();
        stream.writeData(bytes.data(), window);
        size_t used = 0;
        while (readItem(reader)) used = window - stream.getRemainingRData();
        if (used == 0) break;
        bytes.remove_prefix(used);
    }
    return bytes.size();
}

/// The records run to the end of the file, and the stated count is only logged. Yet no record is shorter than a byte,
/// so a count above the bytes after it cannot describe them, and the file is refused.
bool ReadFile(const char* path, const std::function<bool(FieldReader&)>& readItem) {
    const auto bytes = Engine::Files::Exists(path) ? Engine::Files::Read(path) : std::nullopt;
    int32_t statedCount = 0;
    if (!bytes || bytes->size() < sizeof statedCount) {
        Engine::LogError("cannot open file:{}", path);
        return false;
    }
    std::memcpy(&statedCount, bytes->data(), sizeof statedCount);
    const std::string_view records = std::string_view(*bytes).substr(sizeof statedCount);
    if (statedCount < 0 || static_cast<size_t>(statedCount) > records.size()) {
        Engine::LogError("{}: states {} records, which {} bytes cannot hold", path, statedCount, records.size());
        return false;
    }
    if (const size_t unread = ReadRecords(records, readItem)) {
        Engine::LogError("{}: incomplete record at byte {}", path, bytes->size() - unread);
    }
    Engine::LogInfo("read file:{} success, item count = {}", path, statedCount);
    return true;
}

/// Of rows with the same key, the first in the file stays.
template <class Row>
std::vector<Row> InKeyOrder(std::vector<Row> rows) {
    std::map<decltype(Row().Key()), size_t> firstOfKey;
    for (size_t i = 0; i < rows.size(); ++i) firstOfKey.emplace(rows[i].Key(), i);

    std::vector<Row> ordered;
    ordered.reserve(firstOfKey.size());
    for (const auto& [key, index] : firstOfKey) ordered.push_back(std::move(rows[index]));
    return ordered;
}

}  // namespace

}  // namespace Store

template <class Row>
bool TableReader<Row>::LoadData(const char* path) {
    m_FileName = path;
    std::vector<Row> rows;
    m_Loaded = Store::ReadFile(path, [&rows](Store::FieldReader& reader) { return ReadItem(reader, rows); });
    m_Rows = Store::InKeyOrder(std::move(rows));
    return m_Loaded;
}

template <class Row>
bool TableReader<Row>::ReadItem(Store::FieldReader& reader, std::vector<Row>& rows) {
    Row row;
    if (!reader.Read(row)) return false;
    rows.push_back(std::move(row));
    return true;
}

#define INSTANTIATE(Row) template bool TableReader<Store::Row>::LoadData(const char*);
STORE_FOR_EACH_TABLE(INSTANTIATE)
