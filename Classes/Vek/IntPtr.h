#pragma once

#include <cstdint>
#include <type_traits>

namespace Vek {

static_assert(sizeof(void*) >= sizeof(int64_t), "64-bit ids travel in pointers");

/// Carries an integer or an enumerator in a notification's body or a callback's user data. 0 is the null pointer.
template <class Int>
requires std::is_integral_v<Int> || std::is_enum_v<Int>
void* IntToPtr(Int value) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(value));
}

template <class Int = int>
Int PtrToInt(const void* pointer) {
    return static_cast<Int>(reinterpret_cast<intptr_t>(pointer));
}

}  // namespace Vek
