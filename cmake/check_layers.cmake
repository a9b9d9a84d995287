# The layers, checked on every configure once the libraries are made: a file includes a project
# header only from its own library or from one that library links, the DEPS of kem_core_library
# and kem_gui_library and what those link in turn. The links are thus the one table of who may use
# whom, and a core file includes no widget header, since no core library links a widget library.
# Both include forms count; a header outside the project folders (<vector>, <QWidget>) is not
# checked. A file of folder F is in kem_F_gui if it sits in F/gui/ or F has no core library
# (platform/, resources/, app/), else in kem_F.
#
# Every configure writes what it read from the libraries to build/layers.cmake, so the check also
# runs as a script on another tree, failing with the offending lines:
#   cmake -DKEM_ROOT=DIR -DKEM_LAYERS=build/layers.cmake -P cmake/check_layers.cmake
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# The libraries made in directory dir and below it.
function(kem_libraries_in dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(FILTER targets INCLUDE REGEX "^kem_[a-z]+(_gui)?$")
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        kem_libraries_in(${subdir} found)
        list(APPEND targets ${found})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The libraries whose include paths reach the files of lib: those it links, and what those link
# publicly in turn.
function(kem_reach lib libraries out)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(queue ${lib} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(queue ${lib} LINK_LIBRARIES)
    endif()
    if(NOT queue) # it links nothing
        set(queue "")
    endif()
    set(reach "")
    while(NOT queue STREQUAL "")
        list(POP_FRONT queue dep)
        if(dep IN_LIST libraries AND NOT dep IN_LIST reach)
            list(APPEND reach ${dep})
            get_target_property(more ${dep} INTERFACE_LINK_LIBRARIES)
            if(more)
                list(APPEND queue ${more})
            endif()
        endif()
    endwhile()
    set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The library of a file or header, by its path from the root.
function(kem_library_of path out)
    string(REGEX MATCH "^[^/]+" folder "${path}")
    if(path MATCHES "^[^/]+/gui/" OR NOT kem_${folder} IN_LIST KEM_LIBRARIES)
        set(${out} kem_${folder}_gui PARENT_SCOPE)
    else()
        set(${out} kem_${folder} PARENT_SCOPE)
    endif()
endfunction()

# Checks the tree at root against KEM_LIBRARIES and each library's KEM_REACH_<library>.
function(kem_check_tree root)
    set(folders ${KEM_LIBRARIES})
    list(TRANSFORM folders REPLACE "^kem_([a-z]+)_gui$" "\\1")
    list(TRANSFORM folders REPLACE "^kem_" "")
    list(REMOVE_DUPLICATES folders)
    set(faults "")
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE files RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp)
        foreach(file IN LISTS files)
            kem_library_of(${file} lib)
            if(NOT lib IN_LIST KEM_LIBRARIES) # not built in this configuration
                continue()
            endif()
            get_filename_component(dir ${file} DIRECTORY)
            file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
            foreach(line IN LISTS lines)
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+).*" "\\1;\\2" include "${line}")
                list(GET include 0 form)
                list(GET include 1 header)
                # A quoted include is found beside its file first, as the compiler looks.
                if(form STREQUAL "\"" AND EXISTS ${root}/${dir}/${header})
                    cmake_path(SET header NORMALIZE "${dir}/${header}")
                endif()
                string(REGEX MATCH "^[^/]+" used "${header}")
                if(NOT header MATCHES "/" OR NOT used IN_LIST folders)
                    continue()
                endif()
                kem_library_of(${header} used_lib)
                if(NOT used_lib STREQUAL lib AND NOT used_lib IN_LIST KEM_REACH_${lib})
                    string(APPEND faults "\n  ${file}: ${line}: ${lib} does not link ${used_lib}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    if(faults)
        message(FATAL_ERROR "These includes reach a library that their own does not link (the DEPS "
            "of kem_core_library and kem_gui_library say what a library may include):${faults}")
    endif()
endfunction()

# At configure: reads the links of every library below the project's root directory, writes them
# to file for the script and checks the project's tree.
function(kem_check_layers file)
    kem_libraries_in(${PROJECT_SOURCE_DIR} libraries)
    set(table "# What each library links, written by every configure for cmake/check_layers.cmake.\n")
    string(APPEND table "set(KEM_LIBRARIES \"${libraries}\")\n")
    foreach(lib IN LISTS libraries)
        kem_reach(${lib} "${libraries}" reach)
        string(APPEND table "set(KEM_REACH_${lib} \"${reach}\")\n")
    endforeach()
    file(CONFIGURE OUTPUT ${file} CONTENT "${table}" @ONLY)
    include(${file})
    kem_check_tree(${PROJECT_SOURCE_DIR})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT IS_DIRECTORY "${KEM_ROOT}" OR NOT EXISTS "${KEM_LAYERS}")
        message(FATAL_ERROR "Usage: cmake -DKEM_ROOT=DIR -DKEM_LAYERS=build/layers.cmake -P ${CMAKE_SCRIPT_MODE_FILE}")
    endif()
    include(${KEM_LAYERS})
    cmake_path(ABSOLUTE_PATH KEM_ROOT)
    kem_check_tree(${KEM_ROOT})
endif()
