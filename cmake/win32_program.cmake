# The Windows program's own pieces, beside the win32 backend's sources:
#  - OPENGL32, GLU32 and WINMM delay-loaded, through import libraries made
#    here from platform/win32/*.def (libmingwex has __delayLoadHelper2), so
#    that the import table names KnownDLLs only and the entry
#    (platform/win32/win32_entry.cpp) can limit the DLL search to System32
#    before any of them loads;
#  - the resources: icon (packaging/windows/vendrasso.ico, made by
#    tools/make_icon.sh), version and manifest, beside the entry source.
# The delay-load libraries are the program's real GL.
set(VENDRASSO_BACKEND_LIBS platform_win32)
set(VENDRASSO_GL_LIBS)
# dlltool names a library's descriptor after the output path it is given:
# made in delay/ as libNAME_delay.a, it is __DELAY_IMPORT_DESCRIPTOR_libNAME_delay_a,
# the name the entry binds it by.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delay)
foreach(dll opengl32 glu32 winmm)
  set(def ${CMAKE_SOURCE_DIR}/platform/win32/${dll}.def)
  set(library ${CMAKE_BINARY_DIR}/delay/lib${dll}_delay.a)
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --output-delaylib lib${dll}_delay.a
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/delay
    DEPENDS ${def} VERBATIM)
  list(APPEND VENDRASSO_GL_LIBS ${library})
endforeach()
add_custom_target(win32_delay_libraries DEPENDS ${VENDRASSO_GL_LIBS})
add_dependencies(platform_win32 win32_delay_libraries)

set(VENDRASSO_FILE_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(VENDRASSO_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/vendrasso.ico)
set(VENDRASSO_MANIFEST ${CMAKE_BINARY_DIR}/resources/vendrasso.exe.manifest)
configure_file(${CMAKE_SOURCE_DIR}/platform/win32/vendrasso.manifest.in ${VENDRASSO_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/platform/win32/vendrasso.rc.in
               ${CMAKE_BINARY_DIR}/resources/vendrasso.rc @ONLY)
set(VENDRASSO_WIN32_RESOURCES ${CMAKE_BINARY_DIR}/resources/vendrasso.rc)
set_source_files_properties(${VENDRASSO_WIN32_RESOURCES} PROPERTIES
  OBJECT_DEPENDS "${VENDRASSO_ICON};${VENDRASSO_MANIFEST}")
set(VENDRASSO_ENTRY_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp ${VENDRASSO_WIN32_RESOURCES})

# A GUI program: no console window opens beside it. Our entry (Win32Entry)
# comes before the C runtime's (WinMainCRTStartup), which still enters through main.
function(vendrasso_win32_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_link_options(${target} PRIVATE LINKER:--entry=Win32Entry)
endfunction()
