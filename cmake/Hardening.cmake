# The distribution's hardening, as Debian builds its own packages (dpkg-buildflags with
# hardening=+all): stack protector, fortified C library calls, read-only relocations bound
# at start. Only the hardening options are taken, so the build type keeps its own
# optimisation; fortifying needs an optimised build, so a Debug build goes without it.
find_program(ZB_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZB_DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: building without the distribution's hardening flags")
    return()
endif()

function(zb_hardening_flags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ZB_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags INCLUDE REGEX "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-D_FORTIFY_SOURCE|-Wl,-z,)")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

zb_hardening_flags(CXXFLAGS zb_compile_hardening)
zb_hardening_flags(CPPFLAGS zb_preprocessor_hardening)
zb_hardening_flags(LDFLAGS zb_link_hardening)
add_compile_options(${zb_compile_hardening})
foreach(flag IN LISTS zb_preprocessor_hardening)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
endforeach()
add_link_options(${zb_link_hardening})
message(STATUS "Hardening: ${zb_compile_hardening} ${zb_preprocessor_hardening} ${zb_link_hardening}")
