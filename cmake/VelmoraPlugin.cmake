# Turns one plug-in folder into a VST3 deliverable.
#
# The folder's CMakeLists.txt calls velmora_add_plugin() with the product's
# identity; its sources are every .cpp in the folder, its assets everything in
# resources/ plus the shared assets, and its factory presets the readable
# states in presets/, packed into Factory.zip at build time.

set(VELMORA_FRAMEWORK_DIR "${CMAKE_CURRENT_LIST_DIR}/../framework")
set(VELMORA_SHARED_RESOURCES_DIR "${CMAKE_CURRENT_LIST_DIR}/../resources/shared")
file(GLOB VELMORA_FRAMEWORK_SOURCES CONFIGURE_DEPENDS "${VELMORA_FRAMEWORK_DIR}/*.cpp")
# Vectorized elementary functions (Sleef); the framework's VectorMath picks
# the instruction set at run time.
find_library(VELMORA_SLEEF_LIBRARY sleef REQUIRED)
find_path(VELMORA_SLEEF_INCLUDE_DIR sleef.h REQUIRED)
file(GLOB VELMORA_SHARED_RESOURCES CONFIGURE_DEPENDS "${VELMORA_SHARED_RESOURCES_DIR}/*.png"
     "${VELMORA_SHARED_RESOURCES_DIR}/*.ttf" "${VELMORA_SHARED_RESOURCES_DIR}/*.svg")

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

# velmora_add_plugin(PRODUCT <Name> NAME <class name> CODE <4 chars>
#                    CATEGORIES <Fx ...> PATCH_EXTENSION <ext>)
# PRODUCT names the bundle (<Name>.vst3); NAME is what the host shows and getName() returns.
function(velmora_add_plugin)
    cmake_parse_arguments(ARG "" "PRODUCT;NAME;CODE;PATCH_EXTENSION" "CATEGORIES" ${ARGN})
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
    set(target ${ARG_PRODUCT})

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

    file(GLOB plugin_sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    target_sources(${target} PRIVATE ${plugin_sources} ${VELMORA_FRAMEWORK_SOURCES})
    target_include_directories(${target} PUBLIC "${folder}" "${VELMORA_FRAMEWORK_DIR}")
    target_include_directories(${target} SYSTEM PRIVATE "${VELMORA_SLEEF_INCLUDE_DIR}")

    # Only these two files get the newer instruction sets; VectorMath calls
    # them once it has seen that the processor has them.
    set_source_files_properties("${VELMORA_FRAMEWORK_DIR}/VectorMathAvx512.cpp" PROPERTIES COMPILE_OPTIONS "-mavx512f;-mfma")
    set_source_files_properties("${VELMORA_FRAMEWORK_DIR}/VectorMathAvx2.cpp" PROPERTIES COMPILE_OPTIONS "-mavx2;-mfma")

    # Factory presets: readable XML in presets/, packed as plug-in states.
    file(GLOB preset_sources CONFIGURE_DEPENDS "${folder}/presets/*.xml")
    set(factory_zip "${CMAKE_CURRENT_BINARY_DIR}/Factory.zip")
    if(NOT EXISTS "${factory_zip}")
        file(TOUCH "${factory_zip}") # juce_add_binary_data wants it at configure time
    endif()
    add_custom_command(OUTPUT "${factory_zip}"
        COMMAND velmora-factory-archive "${factory_zip}" "${ARG_PATCH_EXTENSION}" ${preset_sources}
        DEPENDS velmora-factory-archive ${preset_sources}
        COMMENT "Packing ${ARG_PRODUCT} factory presets"
        VERBATIM)

    file(GLOB plugin_resources CONFIGURE_DEPENDS "${folder}/resources/*")
    juce_add_binary_data(${target}Assets
        NAMESPACE BinaryData
        SOURCES ${VELMORA_SHARED_RESOURCES} ${plugin_resources} "${factory_zip}")
    # JUCE regenerates its binary data only when the file list changes; make it
    # follow the files' content too.
    add_custom_command(
        OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_${target}Assets/JuceLibraryCode/BinaryData1.cpp"
        APPEND
        DEPENDS ${VELMORA_SHARED_RESOURCES} ${plugin_resources} "${factory_zip}")

    velmora_juce_settings(${target})
    target_compile_definitions(${target} PUBLIC JUCE_STRICT_REFCOUNTEDPOINTER=1)

    # JUCE's modules are compiled once into the shared code; the VST3 wrapper
    # links it instead of compiling them again.
    target_link_libraries(${target}
        PRIVATE
            ${target}Assets
            juce::juce_audio_utils
            juce::juce_dsp
            juce::juce_recommended_warning_flags
        PUBLIC
            fmt::fmt
            ${VELMORA_SLEEF_LIBRARY}
            juce::juce_recommended_config_flags)

    # What a test, benchmark or tool program links to work on the plug-in's classes.
    velmora_expose_compiled_juce(${target} ${target}Code)

    # The bundle carries its own Sleef, so that it loads where the library is
    # not installed.
    get_filename_component(sleef_file "${VELMORA_SLEEF_LIBRARY}" REALPATH)
    set_target_properties(${target}_VST3 PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
    add_custom_command(TARGET ${target}_VST3 POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy "${sleef_file}" "$<TARGET_FILE_DIR:${target}_VST3>/libsleef.so.3"
        VERBATIM)

    # Hosts find user plug-ins in ~/.vst3; tests find the built bundle through
    # $<GENEX_EVAL:$<TARGET_PROPERTY:<Name>_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>.
    get_target_property(bundle ${target}_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
    install(DIRECTORY "${bundle}" DESTINATION "$ENV{HOME}/.vst3" USE_SOURCE_PERMISSIONS)
endfunction()
