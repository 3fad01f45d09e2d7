#pragma once

#include <pugixml.hpp>

#include <string_view>

#include "Engine/Formats/Parsing.h"

namespace Engine::Parsing {

/// Throws `Malformed` unless `file` is well-formed and its outermost element is `rootName`.
inline pugi::xml_document ParseXml(std::string_view file, std::string_view rootName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(file.data(), file.size());
    Require(result, "{} at byte {}", result.description(), result.offset);
    Require(document.document_element().name() == rootName, "the outermost element is not <{}>", rootName);
    return document;
}

}  // namespace Engine::Parsing
