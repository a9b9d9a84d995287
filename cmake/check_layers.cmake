# The folders' layers, checked on every configure: a folder's files include only the folders below
# it, and a core file (one outside a gui/ folder) includes no widget header. Also runs as a script,
#   cmake -DKEM_ROOT=DIR -P cmake/check_layers.cmake
# which fails with the offending lines.
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# What each folder may include besides itself. Widget files (in gui/) may also include platform/
# and resources/; app/ sits on top and may include everything, and tests and benchmarks are not
# layered.
set(KEM_BELOW_base "")
set(KEM_BELOW_chem "base")
set(KEM_BELOW_library "base;chem")
set(KEM_BELOW_assistant "base;chem;library")
set(KEM_BELOW_answer "base;chem;library")
set(KEM_BELOW_tutoring "base;chem;library;assistant;answer")
set(KEM_BELOW_quiz "base;chem;library;assistant;answer;tutoring")
set(KEM_BELOW_printing "base;chem;library")
set(KEM_BELOW_editor "base;chem;library;assistant;answer;printing")
set(KEM_BELOW_tool "base;chem;library;assistant")
set(KEM_BELOW_platform "base;chem")
set(KEM_BELOW_resources "base;chem;platform")
set(KEM_BELOW_install "")
set(KEM_WIDGET_FOLDERS platform resources app)

function(kem_check_layers root)
    set(faults "")
    set(files "")
    foreach(folder base chem library assistant answer tutoring quiz printing editor tool platform resources
            install)
        file(GLOB_RECURSE found RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    foreach(file IN LISTS files)
        string(REGEX MATCH "^[^/]+" folder "${file}")
        set(allowed ${folder} ${KEM_BELOW_${folder}})
        set(widget FALSE)
        if(file MATCHES "/gui/" OR folder IN_LIST KEM_WIDGET_FOLDERS)
            set(widget TRUE)
            list(APPEND allowed platform resources)
        endif()
        file(STRINGS ${root}/${file} includes REGEX "^#include \"[^\"]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]+" used "${header}")
            if(NOT used IN_LIST allowed OR (NOT widget AND header MATCHES "/gui/"))
                string(APPEND faults "\n  ${file}: ${line}")
            endif()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "These includes reach a folder above their own, or a widget from a core file:${faults}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    kem_check_layers(${KEM_ROOT})
endif()
