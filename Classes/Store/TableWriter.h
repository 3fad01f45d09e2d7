#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Store/Record.h"
#include "Vek/Stream.h"

namespace Store {

/// A longer record cannot be read back.
inline constexpr size_t kMaxRecordBytes = Vek::Stream::kCapacity;

/// The bytes of fields, in the encoding of the table files.
class FieldWriter {
public:
    const std::string& Bytes() const { return m_Bytes; }

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number value) { m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

    void Write(const String& text) {
        Write(static_cast<uint16_t>(text.size()));
        m_Bytes += text;
    }

    template <class Element>
    void Write(const std::vector<Element>& elements) {
        Write(static_cast<int32_t>(elements.size()));
        for (const Element& element : elements) Write(element);
    }

    template <class Element, size_t Count>
    void Write(const std::array<Element, Count>& elements) {
        for (const Element& element : elements) Write(element);
    }

    template <Record T>
    void Write(const T& record) {
        record.VisitFields([this](const auto&... fields) { (this->Write(fields), ...); });
    }

private:
    std::string m_Bytes;
};

template <class Field>
size_t EncodedSize(const Field& field) {
    FieldWriter writer;
    writer.Write(field);
    return writer.Bytes().size();
}

/// A table's file. No row may be longer than `kMaxRecordBytes`.
template <Record Row>
std::string WriteTable(const std::vector<Row>& rows) {
    FieldWriter writer;
    writer.Write(rows);
    return writer.Bytes();
}

}  // namespace Store
