# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the game like a desktop program, and packaging it as a .deb.
#
#   games/wupe                        launcher: prepares the user's own game folder
#   <libexecdir>/wupe/wupe            the program itself
#   <datadir>/games/wupe/             language file, sounds, help documents
#   <datadir>/applications, metainfo, icons/hicolor, mime/packages
#   <mandir>/man6/wupe.6.gz, <datadir>/doc/wupe/   manual page, copyright, changelog
#
# games/ and share/games/ are where Debian puts games and their data.
# The program reads its data from the working directory and writes the
# language choice there; the launcher gives it a writable folder per user.

if(NOT TARGET wupe)
  return()
endif()

include(GNUInstallDirs)

set(WUPE_APP_ID org.wupe.WuPe)
# Debian's PATH has /usr/games and /usr/local/games; an installation in a
# home folder wants bin (~/.local/bin is on the user's PATH).
set(WUPE_STARTER_DIR games CACHE STRING "Folder of the launcher, relative to the prefix")
set(WUPE_PROGRAMM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/wupe)
set(WUPE_DATEN_DIR ${CMAKE_INSTALL_DATADIR}/games/wupe)
set(WUPE_DOKU_DIR ${CMAKE_INSTALL_DATADIR}/doc/wupe)

# Independent of the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS wupe RUNTIME DESTINATION ${WUPE_PROGRAMM_DIR})
# The sound back end, loaded by the program from its own folder, and the
# device question it runs from there.
install(TARGETS wupe_klang_sdl LIBRARY DESTINATION ${WUPE_PROGRAMM_DIR})
install(TARGETS wupe_geraet RUNTIME DESTINATION ${WUPE_PROGRAMM_DIR})

# The whole assets folder, so data files added later come along; the icons
# go to the icon theme instead, and the scripts that draw pictures are no
# data of the game.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${WUPE_DATEN_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        REGEX "/assets/icons$" EXCLUDE
        PATTERN "*.py" EXCLUDE)

# The board and the stones drawn at build time, which spare the first start
# drawing them.
install(DIRECTORY ${PROJECT_BINARY_DIR}/run/kunst/ DESTINATION ${WUPE_DATEN_DIR}/kunst
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        PATTERN ".gezeichnet" EXCLUDE)

# The launcher finds the program and the data relative to its own place.
file(RELATIVE_PATH WUPE_STARTER_DATEN ${CMAKE_INSTALL_PREFIX}/${WUPE_STARTER_DIR}
     ${CMAKE_INSTALL_PREFIX}/${WUPE_DATEN_DIR})
file(RELATIVE_PATH WUPE_STARTER_PROGRAMM ${CMAKE_INSTALL_PREFIX}/${WUPE_STARTER_DIR}
     ${CMAKE_INSTALL_PREFIX}/${WUPE_PROGRAMM_DIR}/wupe)
configure_file(${PROJECT_SOURCE_DIR}/packaging/wupe.in ${PROJECT_BINARY_DIR}/packaging/wupe @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/wupe DESTINATION ${WUPE_STARTER_DIR})

# Manual page and changelog go compressed, without time stamps, as Debian
# wants them.
set(WUPE_GEPACKT)
foreach(datei wupe.6 changelog.Debian)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/${datei}.gz
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${datei} > ${PROJECT_BINARY_DIR}/packaging/${datei}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${datei})
  list(APPEND WUPE_GEPACKT ${PROJECT_BINARY_DIR}/packaging/${datei}.gz)
endforeach()
add_custom_target(wupe_doku ALL DEPENDS ${WUPE_GEPACKT})
install(FILES ${PROJECT_BINARY_DIR}/packaging/wupe.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${WUPE_DOKU_DIR})

# The file type of saved tournaments; the system's mime database picks it up
# (dpkg does that for the package; after a manual install run
# update-mime-database <datadir>/mime).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/wupe.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${WUPE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${WUPE_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${WUPE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${WUPE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons are looked up when installing, so pictures drawn after configuring
# are found too: assets/icons/wupe-<size>.png goes to <size>x<size>,
# wupe.svg to scalable, wupe-symbolic.svg to symbolic.
install(CODE "
  set(wupe_icon_quelle [[${PROJECT_SOURCE_DIR}/assets/icons]])
  set(wupe_icon_ziel [[${CMAKE_INSTALL_DATADIR}/icons/hicolor]])
  set(wupe_app_id ${WUPE_APP_ID})")
install(CODE [[
  if(NOT IS_ABSOLUTE "${wupe_icon_ziel}")
    set(wupe_icon_ziel "${CMAKE_INSTALL_PREFIX}/${wupe_icon_ziel}")
  endif()
  file(GLOB wupe_icons "${wupe_icon_quelle}/wupe*.png" "${wupe_icon_quelle}/wupe*.svg")
  set(wupe_icon_zahl 0)
  foreach(bild IN LISTS wupe_icons)
    get_filename_component(name "${bild}" NAME)
    if(name MATCHES "^wupe-([0-9]+)\\.png$")
      set(ordner "${CMAKE_MATCH_1}x${CMAKE_MATCH_1}/apps")
      set(neu "${wupe_app_id}.png")
    elseif(name STREQUAL "wupe.svg")
      set(ordner "scalable/apps")
      set(neu "${wupe_app_id}.svg")
    elseif(name STREQUAL "wupe-symbolic.svg")
      set(ordner "symbolic/apps")
      set(neu "${wupe_app_id}-symbolic.svg")
    else()
      message(STATUS "Not an icon name this installation knows: ${name}")
      continue()
    endif()
    file(INSTALL "${bild}" DESTINATION "${wupe_icon_ziel}/${ordner}" RENAME "${neu}"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    math(EXPR wupe_icon_zahl "${wupe_icon_zahl} + 1")
  endforeach()
  if(wupe_icon_zahl EQUAL 0)
    message(WARNING "No program icons in ${wupe_icon_quelle} (expected wupe-<size>.png)")
  endif()
]])

if(WUPE_TESTS)
  # Installs into a temporary prefix and starts the launcher in a temporary
  # home; needs no display.
  add_test(NAME install_starter
           COMMAND sh ${PROJECT_SOURCE_DIR}/tests/install/starter_test.sh
                   ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${WUPE_STARTER_DIR}
                   ${WUPE_PROGRAMM_DIR}/wupe ${WUPE_DATEN_DIR} ${CMAKE_INSTALL_DATADIR} ${WUPE_APP_ID})
  set_tests_properties(install_starter PROPERTIES TIMEOUT 120 LABELS install)

  # The installed game through its launcher on a virtual display: where its
  # file dialogs open across runs, and Qt's options with a tournament file.
  find_package(Python3 COMPONENTS Interpreter)
  set(wupe_praefix ${PROJECT_BINARY_DIR}/tests/installiert)
  add_test(NAME e2e_installiert
           COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --prefix \"$1\" >/dev/null && \
\"$4\" -a -e \"$3/tests/xvfb-installiert.log\" -s '-screen 0 1024x768x24' \
\"$5\" \"$6\" --programm \"$1/$7/wupe\" --daten \"$1/$8\" --ablage \"$3/tests/ablage-installiert\""
                   sh ${wupe_praefix} ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR} ${WUPE_XVFB_RUN}
                   ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/e2e/installiert_test.py
                   ${WUPE_STARTER_DIR} ${WUPE_DATEN_DIR})
  set_tests_properties(e2e_installiert PROPERTIES TIMEOUT 300 LABELS "e2e;install")
  if(NOT Python3_EXECUTABLE OR NOT WUPE_XVFB_RUN OR NOT WUPE_XDOTOOL OR NOT WUPE_IMPORT)
    set_tests_properties(e2e_installiert PROPERTIES DISABLED TRUE)
  endif()
endif()

# Debian package: cpack in the build folder gives wupe_<version>-1_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wupe)
set(CPACK_PACKAGE_VENDOR "Wu-Pe-Projekt")
set(CPACK_PACKAGE_CONTACT "Wu-Pe-Projekt <wupe@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "board game for two players on a 5 x 5 board
Wu-Pe is played with seven stones each. Stones step to a neighbouring point
and are never captured; whoever first occupies the other side's seven home
points, or leaves the other side without a move, wins the game. Play against
the computer or a second person at the keyboard, in tournaments of several
games, with three rule sets, sound effects and background music.")
# Run-time needs that no library link shows: the X11 platform plugin of Qt
# (only recommended by Qt), the General MIDI soundfont for the music, the
# fonts the windows are laid out with, and Qt's own translations (without
# them the file dialogs of a French game speak English).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont, fonts-liberation2, qt6-translations-l10n")
# The info dialog opens the web page and a new mail through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
find_program(WUPE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(WUPE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # Without dpkg-dev the library packages of Debian 12 are named by hand.
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, libsdl2-2.0-0, libsdl2-mixer-2.0-0")
endif()
include(CPack)
