/*
 * Looks up a race or country row by id and returns an image path from it; the flag column is
 * passed on as it stands, with no folder or extension added.
 */
#include "Proxy/RacePictures.h"

#include "Store/RaceTables.h"
#include "Vek/Format.h"

std::string RaceHeadImage(int race) {
    const auto* row = RaceCommonReader::Find(race);
    return UtilityHelper::format("UI/race_head/%s.png", row ? row->head.c_str() : "null_head");
}

std::string RacePaintingImage(int race) {
    const auto* row = RaceCommonReader::Find(race);
    return row ? UtilityHelper::format("UI/painting/%s.png", row->painting) : std::string();
}

std::string CountryFlagImage(int country) {
    const auto* row = CountryReader::Find(country);
    return row ? row->flag.c_str() : "";
}
