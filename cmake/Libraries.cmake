# Every layer may use the common libraries; only the engine touches the platform's.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet openal freetype2 harfbuzz libcrypto libcurl)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm Threads::Threads)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::Platform nlohmann_json::nlohmann_json)
