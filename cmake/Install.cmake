# Installing: the programs and the files they read lie together in one application folder,
# as in build/bin. On Linux that folder is <prefix>/lib/velvane-posters, with launchers in
# <prefix>/bin and the desktop entry, metainfo and icons where desktops look for them; on
# Windows the application folder is the prefix itself, laid out flat.
if(WIN32)
  set(VELVANE_INSTALL_APPDIR "." CACHE STRING "The application folder, under the prefix")
else()
  set(VELVANE_INSTALL_APPDIR "lib/velvane-posters" CACHE STRING
      "The application folder, under the prefix")
  set(VELVANE_INSTALL_BINDIR "bin" CACHE STRING "The launchers, under the prefix")
  set(VELVANE_INSTALL_DATADIR "share" CACHE STRING "Desktop entry, metainfo and icons")
endif()
set(VELVANE_APP_ID "example.velvane.Posters")

set(installed_programs posterctl patcher4)
if(TARGET velvane-posters)
  list(PREPEND installed_programs velvane-posters)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${VELVANE_INSTALL_APPDIR})
install(FILES ${VELVANE_APP_DIR}/templateposter.package ${PROJECT_SOURCE_DIR}/assets/sample-poster.bmp
        DESTINATION ${VELVANE_INSTALL_APPDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/tutorial DESTINATION ${VELVANE_INSTALL_APPDIR})
if(TARGET velvane_qt_translations)
  install(DIRECTORY ${VELVANE_APP_DIR}/translations DESTINATION ${VELVANE_INSTALL_APPDIR})
endif()

if(NOT WIN32)
  # Launchers rather than links: each program finds its application folder from its own
  # path, so it must be started from there.
  file(RELATIVE_PATH launcher_to_app "/${VELVANE_INSTALL_BINDIR}" "/${VELVANE_INSTALL_APPDIR}")
  foreach(program IN LISTS installed_programs)
    if(program STREQUAL "patcher4")
      continue()
    endif()
    set(launcher ${CMAKE_BINARY_DIR}/launchers/${program})
    file(WRITE ${launcher}
         "#!/bin/sh\n"
         "# Starts ${program} from the application folder it lives in.\n"
         "exec \"$(dirname \"$(readlink -f \"$0\")\")/${launcher_to_app}/${program}\" \"$@\"\n")
    install(PROGRAMS ${launcher} DESTINATION ${VELVANE_INSTALL_BINDIR})
  endforeach()

  set(linux_assets ${PROJECT_SOURCE_DIR}/assets/linux)
  if(TARGET velvane-posters)
    install(FILES ${linux_assets}/${VELVANE_APP_ID}.desktop
            DESTINATION ${VELVANE_INSTALL_DATADIR}/applications)
    install(FILES ${linux_assets}/${VELVANE_APP_ID}.metainfo.xml
            DESTINATION ${VELVANE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/icons/hicolor
            DESTINATION ${VELVANE_INSTALL_DATADIR}/icons)
  endif()
endif()

# A Debian package of the same install: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME velvane-posters)
set(CPACK_PACKAGE_VENDOR "Velvane Posters")
set(CPACK_PACKAGE_CONTACT "Velvane Posters <maintainers@velvane-posters.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns a picture into a poster for The Sims 2")
set(CPACK_PACKAGE_DESCRIPTION
    "Velvane Posters turns a 256 x 512 picture into a poster object for The Sims 2: a
package file in the game's Downloads folder, in one of ten slots. It lists and
deletes the posters it made, and switches them all off and on. The window
program comes with posterctl, the same on the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://velvane-posters.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries (Qt and libsquish) come from dpkg-shlibdeps; Qt's image and platform
# plugins that the programs need (GIF, JPEG, icon; xcb and offscreen) are in libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in the player's language (the buttons of a question) come with
# qt6-translations-l10n; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-translations-l10n, fonts-liberation2, xdg-utils")
include(CPack)
