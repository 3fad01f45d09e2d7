/*
 * Finds sentences by number in the shared texts table, which the first lookup loads.
 */
#include "Store/Texts.h"

const char* TextById(int id) {
    const Store::Texts_CN_Info* row = Texts_CN_Reader::Find(id);
    return row ? row->text.get() : nullptr;
}

const std::string& TextOrEmpty(int id) {
    // Static, because the returned reference must outlive the call.
    static const std::string empty;
    const Store::Texts_CN_Info* row = Texts_CN_Reader::Find(id);
    return row ? row->text : empty;
}
