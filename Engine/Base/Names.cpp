/*
 * Judges with ICU's spoof checker whether a name is free of misleading characters and whether two
 * names could be mistaken for each other. Both tests share one checker. If it cannot be made,
 * IsPlain refuses every name, and LookAlike compares the names themselves, as given and
 * case-folded.
 */
#include "Engine/Base/Names.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>

#include "Engine/Base/Utf8.h"

namespace Engine::Names {
namespace {

struct Closer {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};
using SpoofChecker = std::unique_ptr<USpoofChecker, Closer>;

/// Made once; checking with it does not change it, so any thread may.
const USpoofChecker* Checker() {
    static const SpoofChecker checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        SpoofChecker made(uspoof_open(&status));
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS, &status);
        uspoof_setRestrictionLevel(made.get(), USPOOF_HIGHLY_RESTRICTIVE);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return checker.get();
}

// The skeleton maps characters that look the same to one form. It is for comparing only, not for
// display.
icu::UnicodeString Skeleton(const icu::UnicodeString& name) {
    const USpoofChecker* checker = Checker();
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    if (checker) uspoof_getSkeletonUnicodeString(checker, 0, name, skeleton, &status);
    return checker && U_SUCCESS(status) ? skeleton : name;
}

}  // namespace

bool IsPlain(std::string_view name) {
    // A leading combining mark is refused because it would attach itself to whatever is shown
    // before the name.
    if (!Utf8::IsLegible(name) || (U_GET_GC_MASK(Utf8::Decode(name).front()) & U_GC_M_MASK) != 0) return false;
    UErrorCode status = U_ZERO_ERROR;
    const USpoofChecker* checker = Checker();
    // The result has a bit for each failed check. Without a checker `status` stays good, so the 1
    // is what refuses the name.
    const int32_t failed =
        checker ? uspoof_checkUTF8(checker, name.data(), static_cast<int32_t>(name.size()), nullptr, &status) : 1;
    return U_SUCCESS(status) && failed == 0;
}

bool LookAlike(std::string_view one, std::string_view other) {
    icu::UnicodeString a = icu::UnicodeString::fromUTF8(one);
    icu::UnicodeString b = icu::UnicodeString::fromUTF8(other);
    // Folding alone would miss what looks alike in one case only, such as a capital I and a small l.
    return Skeleton(a) == Skeleton(b) || Skeleton(a.foldCase()) == Skeleton(b.foldCase());
}

}  // namespace Engine::Names
