# Warnings for the project's own code: JUCE's recommended set and a few more,
# on every target of ours (framework, plug-ins, tools, tests, benchmarks,
# fuzzer). CI turns them into errors with VELMORA_WARNINGS_AS_ERRORS.
#
# JUCE's headers count as system headers, and JUCE's module sources, which
# our targets compile, are compiled without warnings: what shows is ours.

option(VELMORA_WARNINGS_AS_ERRORS "Treat a warning in the project's own code as an error" OFF)

include_directories(SYSTEM
    "${JUCE_MODULES_DIR}"
    "${JUCE_MODULES_DIR}/juce_audio_processors/format_types/VST3_SDK")

add_compile_options("$<TARGET_PROPERTY:juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>"
                    -Wall -Wextra -Wshadow
                    $<$<BOOL:${VELMORA_WARNINGS_AS_ERRORS}>:-Werror>)

file(GLOB VELMORA_JUCE_MODULE_SOURCES "${JUCE_MODULES_DIR}/*/*.cpp")

# For a target that compiles JUCE's modules (or its plug-in client) in.
function(velmora_quiet_juce_sources target)
    set_property(SOURCE ${VELMORA_JUCE_MODULE_SOURCES} TARGET_DIRECTORY ${target}
                 APPEND PROPERTY COMPILE_OPTIONS -w)
endfunction()

# For a target of code JUCE writes (embedded binary data).
function(velmora_quiet_generated_code target)
    target_compile_options(${target} PRIVATE -w)
endfunction()
