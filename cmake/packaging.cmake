# Install layout and the Debian package (cmake --build build --target package
# writes build/vendrasso_<version>_<arch>.deb).
#
# The program reads the relative path data/font.bmp and its messages name that
# path, so it stays as it is: the font goes to <datadir>/vendrasso/data, the
# binary to <libexecdir>/vendrasso (it is not meant to be started directly),
# and <bindir>/vendrasso is a small shell launcher that changes to
# <datadir>/vendrasso first, whatever directory it is started from.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(VENDRASSO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging/linux)
set(VENDRASSO_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vendrasso)

install(TARGETS vendrasso RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vendrasso)
install(FILES ${CMAKE_SOURCE_DIR}/data/font.bmp DESTINATION ${CMAKE_INSTALL_DATADIR}/vendrasso/data)

# The launcher names absolute paths under the prefix of the install that
# writes it (cmake --install --prefix, or /usr inside the package), so it is
# made at install time.
set(VENDRASSO_LAUNCHER_SCRIPT ${CMAKE_BINARY_DIR}/install_launcher.cmake)
file(CONFIGURE OUTPUT ${VENDRASSO_LAUNCHER_SCRIPT} @ONLY CONTENT [[
set(VENDRASSO_DATA_DIR "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/vendrasso")
set(VENDRASSO_BINARY "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_LIBEXECDIR@/vendrasso/vendrasso")
configure_file("@VENDRASSO_PACKAGING@/vendrasso.in" "@CMAKE_BINARY_DIR@/launcher/vendrasso" @ONLY)
file(INSTALL "@CMAKE_BINARY_DIR@/launcher/vendrasso"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
]])
install(SCRIPT ${VENDRASSO_LAUNCHER_SCRIPT})

# Manual page and changelog compressed without name or time stamp, so that
# the package's bytes do not depend on when it was built.
set(VENDRASSO_GZIPPED)
foreach(source vendrasso.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${source}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                     COMMAND gzip -9n -c ${VENDRASSO_PACKAGING}/${source}
                             > ${CMAKE_BINARY_DIR}/packaging/${source}.gz
                     DEPENDS ${VENDRASSO_PACKAGING}/${source} VERBATIM)
  list(APPEND VENDRASSO_GZIPPED ${CMAKE_BINARY_DIR}/packaging/${source}.gz)
endforeach()
add_custom_target(vendrasso_docs ALL DEPENDS ${VENDRASSO_GZIPPED})

install(FILES ${CMAKE_BINARY_DIR}/packaging/vendrasso.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${VENDRASSO_PACKAGING}/copyright
        DESTINATION ${VENDRASSO_DOCDIR})
install(FILES ${VENDRASSO_PACKAGING}/org.vendrasso.vendrasso.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VENDRASSO_PACKAGING}/org.vendrasso.vendrasso.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VENDRASSO_PACKAGING}/vendrasso.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${VENDRASSO_PACKAGING}/vendrasso.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendrasso)
set(CPACK_PACKAGE_VENDOR "the Vendrasso developers")
set(CPACK_PACKAGE_CONTACT "the Vendrasso developers <vendrasso@vendrasso.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive viewer of classical plane curves")
set(CPACK_PACKAGE_DESCRIPTION
    "Vendrasso shows classical plane curves in one OpenGL window: a gallery of
every curve family at once, or one family alone - Bezier curves, circle,
ellipse, parabola, hyperbola, cycloids, epicycloids and hypocycloids, the
involute of a circle, the lemniscate of Bernoulli, the folium of Descartes and
an Archimedes spiral. Every curve is computed from its equation each frame,
with its construction geometry in blue; a fly camera moves through the scene.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Runtime dependencies from the program's shared libraries (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-user-dirs-update writes the user-dirs.dirs that names the pictures
# folder F12 saves into; without that file the program saves into the
# environment's XDG_PICTURES_DIR or the home folder.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-user-dirs)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
