# velmora_write_family_catalogue(<output> <namespace> <includes> <members>)
# Writes <output>, the definition of <namespace>::members() that its header
# <namespace>.h declares: the list of <namespace>::Member built from the
# initialisers in <members> (one "        { ... },\n" per plug-in), after the
# headers in <includes>. The family's lists (the processors, the panels'
# artwork) are generated so from the plug-ins the build adds.
function(velmora_write_family_catalogue output namespace includes members)
    file(CONFIGURE OUTPUT "${output}" CONTENT
"#include \"${namespace}.h\"

${includes}
const std::vector<${namespace}::Member>& ${namespace}::members()
{
    static const std::vector<Member> family {
${members}    };
    return family;
}
")
endfunction()
