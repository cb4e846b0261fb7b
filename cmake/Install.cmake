# `cmake --install build --prefix PREFIX` lays the game out as the build folder does, so that it
# finds its files from its own place: PREFIX/bin/sugarvane reads PREFIX/share/sugarvane. The local
# server goes beside it as sugarvane-server, a plainer name on a system's path than "server".

install(TARGETS sugarvane RUNTIME DESTINATION bin)
install(PROGRAMS $<TARGET_FILE:server> DESTINATION bin RENAME sugarvane-server)

# The build links the files that need no baking to resources/; an installation holds copies. The
# levels' tile pictures are only for the level editor, and lead to art that is installed baked.
install(DIRECTORY ${SHIPPED}/art ${SHIPPED}/sound DESTINATION share/sugarvane)
foreach(entry IN LISTS linked)
  if(IS_DIRECTORY ${RESOURCES}/${entry})
    install(DIRECTORY ${RESOURCES}/${entry} DESTINATION share/sugarvane
            REGEX "/Levels/tiles$" EXCLUDE)
  else()
    install(FILES ${RESOURCES}/${entry} DESTINATION share/sugarvane)
  endif()
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/sugarvane-server DESTINATION share)

# The menu entry, and the window's own icon at the sizes a desktop asks for.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/install/sugarvane.desktop DESTINATION share/applications)
install(FILES ${RESOURCES}/art/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME sugarvane.svg)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/icons)
set(icons "")
foreach(side 48 128 256)
  set(icon ${PROJECT_BINARY_DIR}/icons/${side}.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${RSVG_CONVERT} --width ${side} --height ${side} --output ${icon}
                             ${RESOURCES}/art/app_icon.svg
                     DEPENDS ${RESOURCES}/art/app_icon.svg ${RSVG_CONVERT}
                     COMMENT "Baking the ${side}-pixel icon"
                     VERBATIM)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${side}x${side}/apps RENAME sugarvane.png)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
