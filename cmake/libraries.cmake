find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)

# What any code may use.
add_library(public_libraries INTERFACE)
target_link_libraries(public_libraries INTERFACE glm::glm fmt::fmt pugixml::pugixml)
target_compile_definitions(public_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY)

# What only the engine's own source files see.
pkg_check_modules(PACKAGED REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image freetype2 harfbuzz epoxy bullet openal libcrypto stb imgui)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE
  PkgConfig::PACKAGED ${RECAST_LIBRARY} ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY})

find_path(FONT_DIR Vollkorn-Medium.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/vollkorn vollkorn TTF REQUIRED)
set_source_files_properties(src/engine/ui/text/font.cpp PROPERTIES COMPILE_DEFINITIONS KAVRELON_FONT_DIR="${FONT_DIR}")
