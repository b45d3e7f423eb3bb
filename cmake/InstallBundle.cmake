# Installs one VST3 bundle whole or not at all: it is copied beside its place
# first and then swapped in by renames, so that neither a failed copy nor a
# host scanning the folder meanwhile ever finds half a bundle.
#
# Set `bundle` (the built .vst3 folder) and `destination` (e.g. ~/.vst3).

get_filename_component(name "${bundle}" NAME)
get_filename_component(product "${bundle}" NAME_WE)

if(NOT EXISTS "${bundle}/Contents/x86_64-linux/${product}.so")
    message(FATAL_ERROR "${name}: not built, nothing installed (${bundle})")
endif()

set(staging "${destination}/.${name}.installing")
set(previous "${destination}/.${name}.previous")
file(REMOVE_RECURSE "${staging}" "${previous}")
file(MAKE_DIRECTORY "${staging}")
file(COPY "${bundle}" DESTINATION "${staging}" USE_SOURCE_PERMISSIONS)

if(EXISTS "${destination}/${name}")
    file(RENAME "${destination}/${name}" "${previous}")
endif()

file(RENAME "${staging}/${name}" "${destination}/${name}")
file(REMOVE_RECURSE "${staging}" "${previous}")
message(STATUS "Installed: ${destination}/${name}")
