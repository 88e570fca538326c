# The include rules of the core, usable at configure time and in script mode (cmake -P).

# Fails naming every file in DIR that includes a Qt header or a project header from a folder
# outside ALLOWED (a list of folder names under src/, such as "base;platform").
function(kelrin_check_includes dir allowed)
    file(GLOB files ${dir}/*.h ${dir}/*.cpp)
    set(faults "")
    foreach(path IN LISTS files)
        file(STRINGS ${path} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
        if(qt_includes)
            string(APPEND faults "\n  ${path} is in the Qt-free core but includes Qt: ${qt_includes}")
        endif()
        file(STRINGS ${path} project_includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line IN LISTS project_includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" folder "${line}")
            list(FIND allowed "${folder}" index)
            if(index EQUAL -1)
                string(APPEND faults "\n  ${path} includes from ${folder}/, which its library may not use (allowed: ${allowed}): ${line}")
            endif()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "Include rules broken:${faults}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    kelrin_check_includes("${DIR}" "${ALLOWED}")
endif()
