# Helpers that give every target the project's warnings and keep Qt out of the core.

function(kelrin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wpedantic)
endfunction()

# A core library: standard C++ only. Qt's include paths are never on its command line, so
# an include of Qt fails to compile; the configure-time scan names the offending file first.
function(kelrin_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    foreach(dep IN LISTS ARG_DEPENDS)
        if(dep MATCHES "^Qt" OR dep MATCHES "kelrin_(qtplatform|gui)")
            message(FATAL_ERROR "${name} belongs to the Qt-free core but depends on ${dep}")
        endif()
    endforeach()
    kelrin_reject_qt_includes()
    add_library(${name} STATIC ${ARG_SOURCES})
    kelrin_warnings(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# Names any source of the current folder that includes a Qt header.
function(kelrin_reject_qt_includes)
    file(GLOB files ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(path IN LISTS files)
        file(STRINGS ${path} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
        if(qt_includes)
            message(FATAL_ERROR "${path} is in the Qt-free core but includes Qt: ${qt_includes}")
        endif()
    endforeach()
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
