# Gathers what the game loads into share/tilvane beside bin/, so a build tree has the shape of an installed one.
set(TILVANE_ASSET_DIR ${PROJECT_BINARY_DIR}/share/tilvane)
set(built_assets)

function(tilvane_asset source name)
    add_custom_command(OUTPUT ${TILVANE_ASSET_DIR}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TILVANE_ASSET_DIR}/${name} VERBATIM)
    set(built_assets ${built_assets} ${TILVANE_ASSET_DIR}/${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS shipped)
    tilvane_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

find_path(TILVANE_FONT_DIR migmix-1p-regular.ttf PATHS /usr/share/fonts/truetype/migmix REQUIRED)
find_file(TILVANE_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-migmix NO_DEFAULT_PATH REQUIRED)
tilvane_asset(${TILVANE_FONT_DIR}/migmix-1p-regular.ttf fonts/migmix-1p-regular.ttf)
tilvane_asset(${TILVANE_FONT_DIR}/migmix-1p-bold.ttf fonts/migmix-1p-bold.ttf)
tilvane_asset(${TILVANE_FONT_LICENCE} fonts/LICENSE)

find_program(MSGFMT msgfmt REQUIRED)
add_custom_command(OUTPUT ${TILVANE_ASSET_DIR}/locale/en.mo DEPENDS ${PROJECT_SOURCE_DIR}/po/en.po
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TILVANE_ASSET_DIR}/locale
    COMMAND ${MSGFMT} --check-format -o ${TILVANE_ASSET_DIR}/locale/en.mo ${PROJECT_SOURCE_DIR}/po/en.po VERBATIM)

add_custom_target(assets ALL DEPENDS ${built_assets} ${TILVANE_ASSET_DIR}/locale/en.mo)
