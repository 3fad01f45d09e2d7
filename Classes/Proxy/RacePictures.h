#pragma once

#include <string>

/// The portrait of a race; a blank one for a race that the table does not have.
std::string RaceHeadImage(int race);

/// The full-length picture of a race; empty for an unknown one.
std::string RacePaintingImage(int race);

/// Empty for an unknown country.
std::string CountryFlagImage(int country);
