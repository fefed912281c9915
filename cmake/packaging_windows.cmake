# Windows install layout and the zip (cmake --build build-windows --target
# package writes build-windows/Vendrasso-<version>-win64.zip), and the NSIS
# installer (--target installer, needs makensis).
#
# The program reads the relative path data/font.bmp, so the font sits in a
# data folder beside vendrasso.exe: the unpacked zip runs with a double-click,
# and the installer's shortcut starts in the install folder.
set(VENDRASSO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging/windows)
set(VENDRASSO_WINDOWS_DOCS ${VENDRASSO_PACKAGING}/README.txt ${VENDRASSO_PACKAGING}/LICENSE.txt
    ${VENDRASSO_PACKAGING}/FONT-LICENSE.txt)

# Both ship the exe without its symbol table, stripped beside the build's.
set(VENDRASSO_SHIPPED_EXE ${CMAKE_BINARY_DIR}/shipped/vendrasso.exe)
add_custom_command(TARGET vendrasso POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/shipped
  COMMAND ${CMAKE_STRIP} --strip-all -o ${VENDRASSO_SHIPPED_EXE} $<TARGET_FILE:vendrasso>
  VERBATIM)

install(PROGRAMS ${VENDRASSO_SHIPPED_EXE} DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/data/font.bmp DESTINATION data)
install(FILES ${VENDRASSO_WINDOWS_DOCS} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Vendrasso)
set(CPACK_PACKAGE_VENDOR "the Vendrasso developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME Vendrasso-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

# The installer packs the same files; makensis runs on the build machine.
find_program(MAKENSIS makensis)
if(MAKENSIS)
  add_custom_target(installer
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=${VENDRASSO_SHIPPED_EXE}
            -DFONT=${CMAKE_SOURCE_DIR}/data/font.bmp -DDOCS=${VENDRASSO_PACKAGING}
            -DOUTFILE=${CMAKE_BINARY_DIR}/Vendrasso-${PROJECT_VERSION}-win64-setup.exe
            ${VENDRASSO_PACKAGING}/vendrasso.nsi
    DEPENDS vendrasso ${VENDRASSO_PACKAGING}/vendrasso.nsi ${VENDRASSO_WINDOWS_DOCS}
    VERBATIM)
endif()
