#pragma once

#include <string>
#include <type_traits>

#include "Store/TableReader.h"

namespace Store {

using Texts_CN_Key = int;

/// Every sentence that the client composes. Replacing this table changes the game's language.
struct Texts_CN_Info {
    static constexpr const char* kFile = "texts_cn_info_c.dat";

    int id = 0;
    String text;  ///< May be a format for `UtilityHelper::format`.

    STORE_FIELDS(id, text)

    Texts_CN_Key Key() const { return id; }
};

}  // namespace Store

using Texts_CN_Reader = SharedTable<Store::Texts_CN_Info>;

/// The sentence with that number; null when it is missing or empty.
const char* TextById(int id);

/// The same, with "" in place of null: for joining and for filling a `std::string`.
const std::string& TextOrEmpty(int id);

// A feature names the numbers of its texts in an enumeration of its own.

template <class Id>
requires std::is_enum_v<Id>
const char* TextById(Id id) {
    return TextById(static_cast<int>(id));
}

template <class Id>
requires std::is_enum_v<Id>
const std::string& TextOrEmpty(Id id) {
    return TextOrEmpty(static_cast<int>(id));
}
