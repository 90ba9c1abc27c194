# The program icon: one drawing (kalvo.svg beside this file), rendered to the
# sizes the icon theme and the window want. Included where kalvo_app is made.
find_program(KALVO_RSVG rsvg-convert REQUIRED)
set(kalvo_ikon_svg ${CMAKE_CURRENT_LIST_DIR}/kalvo.svg)
set(kalvo_ikon_mappe ${CMAKE_CURRENT_BINARY_DIR}/programikon)
file(MAKE_DIRECTORY ${kalvo_ikon_mappe})
set(kalvo_ikon_pngs)
foreach(n 16 22 24 32 48 64 128 256)
  set(png ${kalvo_ikon_mappe}/${n}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${KALVO_RSVG} -w ${n} -h ${n} -o ${png} ${kalvo_ikon_svg}
    DEPENDS ${kalvo_ikon_svg} VERBATIM)
  list(APPEND kalvo_ikon_pngs ${png})
  if(UNIX AND NOT APPLE)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps
      RENAME dk.mavro.Kalvo.png)
  endif()
endforeach()
if(UNIX AND NOT APPLE)
  install(FILES ${kalvo_ikon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME dk.mavro.Kalvo.svg)
endif()
# The window icon is the same pictures, built into the program.
qt_add_resources(kalvo_app programikon PREFIX /programikon BASE ${kalvo_ikon_mappe} FILES ${kalvo_ikon_pngs})
