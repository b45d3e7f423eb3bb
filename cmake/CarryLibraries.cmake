# Makes a built VST3 bundle carry the shared libraries its plug-in needs
# beyond those every desktop with a DAW has, so that a bundle copied to such a
# machine loads there: the plug-in's .so finds them beside itself ($ORIGIN).
# What it carries follows from what the linked .so needs (directly or through
# a carried library), so a plug-in carries a library only if its code uses it.
#
# cmake -Dlibrary=<bundle>/Contents/x86_64-linux/<Name>.so
#       -Dsystem_libraries=<list file> [-Dalso_system=<regular expression>]
#       -P CarryLibraries.cmake
# The list file holds one soname a line; also_system matches the further
# libraries a build itself needs on the machine (a sanitizer's runtime).

file(STRINGS "${system_libraries}" system REGEX "^[^#]")
set(system_patterns "")
foreach(soname IN LISTS system)
    string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" escaped "${soname}")
    list(APPEND system_patterns "^${escaped}$")
endforeach()
if(also_system)
    list(APPEND system_patterns "${also_system}")
endif()

# Anything carried before and no longer needed goes: the folder holds the
# plug-in and what it carries, nothing else.
get_filename_component(folder "${library}" DIRECTORY)
file(GLOB previous "${folder}/*")
list(REMOVE_ITEM previous "${library}")
if(previous)
    file(REMOVE ${previous})
endif()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "linux+elf")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
find_program(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND objdump REQUIRED)
file(GET_RUNTIME_DEPENDENCIES
    LIBRARIES "${library}"
    RESOLVED_DEPENDENCIES_VAR carried
    UNRESOLVED_DEPENDENCIES_VAR missing
    PRE_EXCLUDE_REGEXES ${system_patterns})

if(missing)
    message(FATAL_ERROR "${library} needs libraries this machine does not have: ${missing}")
endif()

foreach(dependency IN LISTS carried)
    # Carried under the name the plug-in asks for, as the file itself.
    get_filename_component(soname "${dependency}" NAME)
    file(REAL_PATH "${dependency}" file)
    file(COPY_FILE "${file}" "${folder}/${soname}")
    message(STATUS "Carried in the bundle: ${soname}")
endforeach()
