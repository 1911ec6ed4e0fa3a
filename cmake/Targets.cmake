# dorplet_sources(<variable> <folder>...) collects every source file below the folders.
function(dorplet_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# dorplet_library(<name> FOLDERS <folder>... [EXCEPT <regex>] [USES <target>...] [HIDES <target>...])
# The library's users see the headers of what it USES, but not of what it HIDES.
function(dorplet_library name)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES;HIDES" ${ARGN})
    dorplet_sources(sources ${ARG_FOLDERS})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC dorplet_base ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} REUSE_FROM dorplet_base)
endfunction()
