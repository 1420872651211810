# Compiler settings, and the two kinds of target that everything is made of.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it hold the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# No fused multiply-add: the same seed and input give the same game on every machine.
add_compile_options(-g1 -ffp-contract=off -fno-math-errno -Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 raises these falsely inside the standard library once it inlines.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
    -Wno-stringop-overread)
# Initialised vectors have a hand-written copy constructor, which g++ mistakes for an expensive one.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_compile_options(-Wno-range-loop-construct)
include_directories(src)

set(DOVRANA_TEST_OPTIMISATION -Og)
if(DOVRANA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-Og -fno-omit-frame-pointer ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
else()
    add_compile_options(-O2)
    if(DOVRANA_QUICK)
        set(DOVRANA_GAME_OPTIMISATION -Og)
    endif()
endif()

# A layer is every source under a folder but main.cpp. It is an object library because start-up hooks register
# themselves, and a linker would drop them from an archive.
function(dovrana_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC common_libraries)
    target_precompile_headers(${name} PRIVATE ${DOVRANA_COMMON_HEADERS})
endfunction()

function(dovrana_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE common_libraries)
endfunction()

set(DOVRANA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory>
    <mutex> <numeric> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
