include(GoogleTest)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
include_directories(SYSTEM ${PROJECT_BINARY_DIR}/generated)

# Precompiled headers. They hold system headers only, so no edit in the repository invalidates them.
set(standard_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h>)
set(protobuf_headers
    <google/protobuf/message.h> <google/protobuf/generated_message_reflection.h>
    <google/protobuf/generated_message_bases.h> <google/protobuf/generated_enum_reflection.h>
    <google/protobuf/extension_set.h> <google/protobuf/repeated_field.h> <google/protobuf/unknown_field_set.h>)

function(lv_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(pch_${name} PRIVATE ${ARGN})
endfunction()

# A precompiled header must be built with the definitions that its users get from fmt and GoogleTest.
add_compile_definitions(FMT_SHARED GTEST_HAS_PTHREAD=1)
lv_precompiled_header(standard ${standard_headers})
lv_precompiled_header(protobuf ${standard_headers} ${protobuf_headers})
lv_precompiled_header(tests ${standard_headers} ${protobuf_headers} <gtest/gtest.h> <gmock/gmock.h>)

# Gives a target every .cpp file under the DIRS, and the FILES, except those that match EXCLUDE.
function(lv_configure target)
    cmake_parse_arguments(ARG "" "PCH;EXCLUDE" "DIRS;FILES;PUBLIC;PRIVATE" ${ARGN})
    set(sources ${ARG_FILES})
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE fmt::fmt ${ARG_PRIVATE})
    if(ARG_PCH)
        target_precompile_headers(${target} REUSE_FROM pch_${ARG_PCH})
    endif()
endfunction()

# Libraries are shared: each singleton then exists once in a process, and an edit relinks one small file.
function(lv_add_library name)
    add_library(${name} SHARED)
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    lv_configure(${name} ${ARGN})
endfunction()

function(lv_add_program name)
    add_executable(${name})
    if(LV_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    endif()
    lv_configure(${name} ${ARGN})
endfunction()

# A GoogleTest program; CTest runs each of its tests in a process of its own. With THREAD it is built under
# ThreadSanitizer, so it must list the sources it tests instead of linking their libraries.
function(lv_add_tests name)
    cmake_parse_arguments(ARG "THREAD" "" "" ${ARGN})
    if(ARG_THREAD)
        lv_add_program(${name} ${ARG_UNPARSED_ARGUMENTS})
        set_target_properties(${name} PROPERTIES SANITIZERS thread)
        set(prefix TEST_PREFIX "Threads.")
    else()
        lv_add_program(${name} PCH tests ${ARG_UNPARSED_ARGUMENTS})
    endif()
    target_link_libraries(${name} PRIVATE GTest::gmock_main)
    gtest_discover_tests(${name} ${prefix} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
