# Turns one plug-in folder into a VST3 deliverable.
#
# The folder's CMakeLists.txt calls velmora_add_plugin() with the product's
# identity; its sources are every .cpp in the folder, its assets everything in
# resources/, and its factory presets the readable states in presets/, packed
# into Factory.zip at build time. JUCE and the framework come compiled from
# `velmora-framework` (framework/CMakeLists.txt): a plug-in compiles only its
# own files.

set(VELMORA_SHARED_RESOURCES_DIR "${CMAKE_CURRENT_LIST_DIR}/../resources/shared")
set(VELMORA_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The libraries a bundle may take from the machine it is loaded on; a
# sanitizer build's bundles also need the sanitizers' runtimes, which the
# machine running its tests has.
set(VELMORA_SYSTEM_LIBRARIES "${CMAKE_CURRENT_LIST_DIR}/SystemLibraries.txt")
if(VELMORA_SANITIZERS)
    set(VELMORA_SANITIZER_RUNTIMES "^lib(a|ub|t|l)san[.]so[.]")
else()
    set(VELMORA_SANITIZER_RUNTIMES "")
endif()

# Where `cmake --install` puts the bundles: hosts find a user's plug-ins in
# ~/.vst3 and the system's in <prefix>/lib/vst3.
set(VELMORA_VST3_INSTALL_DIR "" CACHE STRING
    "Folder for the VST3 bundles; empty: ~/.vst3 of the installing user, or <prefix>/lib/vst3 when an install prefix is given (CMAKE_INSTALL_PREFIX, cmake --install --prefix); relative: under the install prefix. DESTDIR goes before it.")
# The prefix CMake chose itself, so that install time can tell one given
# later (a changed CMAKE_INSTALL_PREFIX, cmake --install --prefix) from it. A
# build folder configured before this was recorded counts CMake's /usr/local
# as not given.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT
   OR (NOT DEFINED CACHE{VELMORA_DEFAULT_INSTALL_PREFIX} AND CMAKE_INSTALL_PREFIX STREQUAL "/usr/local"))
    set(VELMORA_DEFAULT_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}" CACHE INTERNAL "")
endif()
set(VELMORA_VST3_DESTINATION_CODE "
    set(destination \"${VELMORA_VST3_INSTALL_DIR}\")
    if(destination STREQUAL \"\" AND CMAKE_INSTALL_PREFIX STREQUAL \"${VELMORA_DEFAULT_INSTALL_PREFIX}\")
        set(destination \"\$ENV{HOME}/.vst3\")
    elseif(destination STREQUAL \"\")
        set(destination \"\${CMAKE_INSTALL_PREFIX}/lib/vst3\")
    elseif(NOT IS_ABSOLUTE \"\${destination}\")
        set(destination \"\${CMAKE_INSTALL_PREFIX}/\${destination}\")
    endif()
    set(destination \"\$ENV{DESTDIR}\${destination}\")")

# Settings every JUCE target of the project shares, deliverables and tools alike.
function(velmora_juce_settings target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    else()
        set(scope PUBLIC)
    endif()
    target_compile_definitions(${target} ${scope}
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_MODAL_LOOPS_PERMITTED=1)
    velmora_quiet_juce_sources(${target})
endfunction()

# Code that ends up in a bundle exports nothing but the VST3 entry points, so
# that two plug-ins loaded into one host never share a symbol.
function(velmora_hide_symbols target)
    set_target_properties(${target} PROPERTIES
        VISIBILITY_INLINES_HIDDEN TRUE
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden)
endfunction()

# Makes `interface` the way programs use the code of `library`, a static
# library with JUCE's modules compiled in: its include paths and definitions,
# so that JUCE is not compiled again (and never with other settings) for every
# program that links it.
function(velmora_expose_compiled_juce library interface)
    add_library(${interface} INTERFACE)
    target_link_libraries(${interface} INTERFACE ${library})
    target_include_directories(${interface} INTERFACE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${interface} INTERFACE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
endfunction()

# velmora_add_assets(<target> <namespace> <header> <file>...)
# Embeds the files as JUCE binary data, hidden in any bundle and rebuilt
# whenever a file's content changes: JUCE itself regenerates its binary data
# only when the list of files changes.
function(velmora_add_assets target namespace header)
    juce_add_binary_data(${target} NAMESPACE ${namespace} HEADER_NAME ${header} SOURCES ${ARGN})
    velmora_hide_symbols(${target})
    velmora_quiet_generated_code(${target})
    add_custom_command(
        OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_${target}/JuceLibraryCode/BinaryData1.cpp"
        APPEND
        DEPENDS ${ARGN})
endfunction()

# velmora_pack_factory_presets(<variable> <product> <patch extension> <preset.xml>...)
# Packs the readable presets into Factory.zip in the current binary folder at
# build time, as plug-in states in the archive the plug-in reads, and sets
# <variable> to the archive's path for juce_add_binary_data.
function(velmora_pack_factory_presets variable product patch_extension)
    set(factory_zip "${CMAKE_CURRENT_BINARY_DIR}/Factory.zip")
    if(NOT EXISTS "${factory_zip}")
        file(TOUCH "${factory_zip}") # juce_add_binary_data wants it at configure time
    endif()
    add_custom_command(OUTPUT "${factory_zip}"
        COMMAND velmora-factory-archive "${factory_zip}" "${patch_extension}" ${ARGN}
        DEPENDS velmora-factory-archive ${ARGN}
        COMMENT "Packing ${product} factory presets"
        VERBATIM)
    set(${variable} "${factory_zip}" PARENT_SCOPE)
endfunction()

# velmora_add_plugin(PRODUCT <Name> NAME <class name> CODE <4 chars>
#                    CATEGORIES <Fx ...> PATCH_EXTENSION <ext>
#                    PROCESSOR <namespace>::<processor class>
#                    [PRESETS <preset name>...])
# PRODUCT names the bundle (<Name>.vst3); NAME is what the host shows and
# getName() returns; PROCESSOR is the class the bundle's factory creates,
# declared in the folder's <processor class>.h. PRESETS gives the archive's
# entry order (presets/<preset name>.xml each); without it the archive holds
# every file in presets/ in the order of their names.
#
# The product and its processor join the global properties VELMORA_PLUGINS and
# VELMORA_PLUGIN_PROCESSORS, which the tests, benchmarks and tools walk. Targets: <Name>Code, the plug-in's own code with its assets (namespace
# <Name>Assets, header <Name>Assets.h), which tests, benchmarks and tools
# link, any number of plug-ins in one program; <Name>_VST3, the bundle.
function(velmora_add_plugin)
    cmake_parse_arguments(ARG "" "PRODUCT;NAME;CODE;PATCH_EXTENSION;PROCESSOR" "CATEGORIES;PRESETS" ${ARGN})
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
    set(target ${ARG_PRODUCT})
    set(code ${ARG_PRODUCT}Code)
    set_property(GLOBAL APPEND PROPERTY VELMORA_PLUGINS ${ARG_PRODUCT})
    set_property(GLOBAL APPEND PROPERTY VELMORA_PLUGIN_PROCESSORS ${ARG_PROCESSOR})
    # The folder is where the tests (tests/<folder name>/) and the artwork tool
    # (artwork/<Name>PanelArtwork.cpp beside <Name>PanelLayout.h) find the rest.
    set_property(GLOBAL APPEND PROPERTY VELMORA_PLUGIN_FOLDERS "${folder}")

    # Factory presets: readable XML in presets/, packed as plug-in states.
    if(ARG_PRESETS)
        list(TRANSFORM ARG_PRESETS PREPEND "${folder}/presets/" OUTPUT_VARIABLE preset_sources)
        list(TRANSFORM preset_sources APPEND ".xml")
    else()
        file(GLOB preset_sources CONFIGURE_DEPENDS "${folder}/presets/*.xml")
    endif()
    velmora_pack_factory_presets(factory_zip ${ARG_PRODUCT} ${ARG_PATCH_EXTENSION} ${preset_sources})

    file(GLOB plugin_resources CONFIGURE_DEPENDS "${folder}/resources/*")
    velmora_add_assets(${ARG_PRODUCT}Assets ${ARG_PRODUCT}Assets ${ARG_PRODUCT}Assets.h ${plugin_resources} "${factory_zip}")

    file(GLOB plugin_sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_library(${code} STATIC ${plugin_sources})
    target_include_directories(${code} PUBLIC "${folder}")
    target_compile_definitions(${code} PRIVATE VELMORA_PLUGIN_NAME="${ARG_NAME}")
    target_link_libraries(${code}
        PRIVATE ${ARG_PRODUCT}Assets
        PUBLIC velmora-framework)
    velmora_hide_symbols(${code})

    juce_add_plugin(${target}
        PRODUCT_NAME "${ARG_PRODUCT}"
        PLUGIN_NAME "${ARG_NAME}"
        COMPANY_NAME "Velmora"
        COMPANY_WEBSITE "https://velmora.example"
        COMPANY_EMAIL "support@velmora.example"
        VERSION "${PROJECT_VERSION}"
        PLUGIN_MANUFACTURER_CODE Velm
        PLUGIN_CODE ${ARG_CODE}
        FORMATS VST3
        IS_SYNTH FALSE
        NEEDS_MIDI_INPUT TRUE
        NEEDS_MIDI_OUTPUT FALSE
        IS_MIDI_EFFECT FALSE
        EDITOR_WANTS_KEYBOARD_FOCUS TRUE
        VST3_CATEGORIES ${ARG_CATEGORIES}
        COPY_PLUGIN_AFTER_BUILD FALSE)

    # The bundle's factory: the only code compiled for the bundle alone.
    string(REGEX REPLACE "^.*::" "" processor_class "${ARG_PROCESSOR}")
    set(entry "${CMAKE_CURRENT_BINARY_DIR}/${ARG_PRODUCT}Entry.cpp")
    file(CONFIGURE OUTPUT "${entry}" CONTENT
"#include \"${processor_class}.h\"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new ${ARG_PROCESSOR}();
}
")
    target_sources(${target} PRIVATE "${entry}")
    velmora_juce_settings(${target})
    target_link_libraries(${target} PRIVATE ${code})

    # The bundle carries what its plug-in needs beyond the libraries of
    # SystemLibraries.txt, found from what the linked .so needs: linked "as
    # needed", the .so asks only for the libraries its code uses.
    target_link_options(${target}_VST3 PRIVATE -Wl,--as-needed)
    set_target_properties(${target}_VST3 PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
    add_custom_command(TARGET ${target}_VST3 POST_BUILD
        COMMAND ${CMAKE_COMMAND} "-Dlibrary=$<TARGET_FILE:${target}_VST3>"
                "-Dsystem_libraries=${VELMORA_SYSTEM_LIBRARIES}"
                "-Dalso_system=${VELMORA_SANITIZER_RUNTIMES}"
                -P "${VELMORA_CMAKE_DIR}/CarryLibraries.cmake"
        VERBATIM)

    # Tests find the built bundle through
    # $<GENEX_EVAL:$<TARGET_PROPERTY:<Name>_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>.
    get_target_property(bundle ${target}_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
    install(CODE "set(bundle \"${bundle}\")
                  ${VELMORA_VST3_DESTINATION_CODE}
                  include(\"${VELMORA_CMAKE_DIR}/InstallBundle.cmake\")")
endfunction()
