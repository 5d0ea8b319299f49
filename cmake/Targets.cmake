# How a box of the architecture becomes a target.

set(GAMEHALL_ASSETS_DIR "${PROJECT_BINARY_DIR}/assets")

set(GAMEHALL_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <string> <string_view> <unordered_map> <vector>)

# gamehall_sources(<variable> <folder>...): every .cpp file below the folders.
function(gamehall_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# gamehall_library(<name> <source>...): a static library with the standard headers precompiled.
function(gamehall_library name)
    add_library(${name} STATIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${GAMEHALL_PRECOMPILED})
endfunction()

# gamehall_expose(<target> <folder>): lets the target and its users include "<folder name>/..." but none of the
# folder's siblings, so that an include against the direction of the architecture fails to build.
function(gamehall_expose target folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    cmake_path(GET folder FILENAME name)
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${folder}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
