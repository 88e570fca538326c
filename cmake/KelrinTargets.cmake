# Helpers that give every target the project's warnings and keep Qt out of the core.
# Warnings stop the build only with KELRIN_WERROR, so a newer compiler never breaks a user's build.

function(kelrin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(KELRIN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 at -O3 reports false overlaps (bug 105329) and uninitialised members inside
    # std::string copies; at -O2 the second is still worth hearing.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict
            $<$<CONFIG:Release>:-Wno-maybe-uninitialized>)
    endif()
endfunction()

include(IncludeRules)

# The folder under src/ that a core library is built from: kelrin_<folder>.
function(kelrin_library_folder library out)
    string(REGEX REPLACE "^kelrin_" "" folder "${library}")
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The folders a core library's files may include from: its own and, through DEPENDS, those of
# the libraries below it. Recorded per library so the graph is declared once, in DEPENDS.
function(kelrin_allow_includes name)
    kelrin_library_folder(${name} folder)
    set(allowed ${folder})
    foreach(dep IN LISTS ARGN)
        get_property(below GLOBAL PROPERTY KELRIN_INCLUDES_${dep})
        if(NOT below)
            message(FATAL_ERROR "${name} depends on ${dep}, which is not a core library declared before it")
        endif()
        list(APPEND allowed ${below})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY KELRIN_INCLUDES_${name} "${allowed}")
    kelrin_check_includes(${CMAKE_CURRENT_SOURCE_DIR} "${allowed}")
endfunction()

# A core library: standard C++ only, including only from the folders of the libraries it
# depends on. Qt's include paths are never on its command line, so an include of Qt fails to
# compile; the configure-time scan names the offending file first.
function(kelrin_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    foreach(dep IN LISTS ARG_DEPENDS)
        if(dep MATCHES "^Qt" OR dep MATCHES "kelrin_(qtplatform|gui)")
            message(FATAL_ERROR "${name} belongs to the Qt-free core but depends on ${dep}")
        endif()
    endforeach()
    kelrin_allow_includes(${name} ${ARG_DEPENDS})
    add_library(${name} STATIC ${ARG_SOURCES})
    kelrin_warnings(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# The header-only library of platform interfaces, which sits on base.
function(kelrin_interface_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    kelrin_allow_includes(${name} ${ARG_DEPENDS})
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
endfunction()

# A GoogleTest executable registered with CTest; LABELS marks integration or gui tests.
function(kelrin_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    kelrin_warnings(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    set(properties "")
    if(ARG_LABELS)
        set(properties LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()
