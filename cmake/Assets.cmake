# Gathers what the game loads into share/tilvane beside bin/, so a build tree has the shape of an installed one.
find_program(MSGFMT msgfmt REQUIRED)
set(built_assets)

# `name` is the file's path among the assets. A .po source is compiled, and any other copied.
function(tilvane_asset name source)
    set(output ${PROJECT_BINARY_DIR}/share/tilvane/${name})
    if(source MATCHES "\\.po$")
        set(make ${MSGFMT} --check-format -o ${output} ${source})
    else()
        set(make ${CMAKE_COMMAND} -E copy ${source} ${output})
    endif()
    cmake_path(GET name PARENT_PATH folder)
    add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMENT "Making ${name}" VERBATIM
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/tilvane/${folder}
        COMMAND ${make})
    install(FILES ${output} DESTINATION share/tilvane/${folder})
    set(built_assets ${built_assets} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS shipped)
    tilvane_asset(${name} ${PROJECT_SOURCE_DIR}/assets/${name})
endforeach()

find_path(TILVANE_FONT_DIR migmix-1p-regular.ttf PATHS /usr/share/fonts/truetype/migmix REQUIRED)
find_file(TILVANE_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-migmix NO_DEFAULT_PATH REQUIRED)
tilvane_asset(fonts/migmix-1p-regular.ttf ${TILVANE_FONT_DIR}/migmix-1p-regular.ttf)
tilvane_asset(fonts/migmix-1p-bold.ttf ${TILVANE_FONT_DIR}/migmix-1p-bold.ttf)
tilvane_asset(fonts/LICENSE ${TILVANE_FONT_LICENCE})

tilvane_asset(locale/en.mo ${PROJECT_SOURCE_DIR}/po/en.po)

add_custom_target(assets ALL DEPENDS ${built_assets})
