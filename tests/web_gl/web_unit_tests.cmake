# The browser build's tests: the unit tests, the allocation test (wasm-ld
# wraps symbols as GNU ld does) and the GL subset's tests as Node programs,
# with GoogleTest built from its sources by emcc. The end-to-end tests drive
# the Linux program: none here.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_program(NODE node REQUIRED)
include(${CMAKE_SOURCE_DIR}/cmake/node_program.cmake)
# The tests write font files into temporary folders: Node's own file system,
# not an in-memory one. Node's fetch clashes with this emscripten's loader.
function(vendrasso_node_test target)
  vendrasso_node_program(${target})
  target_link_options(${target} PRIVATE -sNODERAWFS=1)
endfunction()

file(GLOB UNIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/unit/*.cpp)
add_executable(unit_tests ${UNIT_SOURCES})
target_link_libraries(unit_tests PRIVATE app equation GTest::gtest GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit)
vendrasso_node_test(unit_tests)
add_test(NAME unit_tests COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:unit_tests>)

set(FRAME_ALLOCATION_WRAPS
  malloc calloc realloc free aligned_alloc posix_memalign memalign strdup strndup)
list(TRANSFORM FRAME_ALLOCATION_WRAPS PREPEND "LINKER:--wrap=")
add_executable(frame_allocations_test alloc/test_frame_allocations.cpp unit/gl_recorder.cpp
               unit/fake_platform.cpp unit/system_state.cpp unit/bmp_file.cpp)
target_link_libraries(frame_allocations_test PRIVATE app GTest::gtest GTest::gtest_main)
target_include_directories(frame_allocations_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit)
target_link_options(frame_allocations_test PRIVATE ${FRAME_ALLOCATION_WRAPS})
# Its operator new throws on failure, as the standard one does; the page has no exceptions.
target_compile_options(frame_allocations_test PRIVATE -fexceptions)
vendrasso_node_test(frame_allocations_test)
add_test(NAME frame_allocations_test
         COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:frame_allocations_test>)

include(${CMAKE_CURRENT_SOURCE_DIR}/web_gl/gl_subset_tests.cmake)
vendrasso_node_test(gl_subset_tests)
add_test(NAME gl_subset_tests COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:gl_subset_tests>)

# The page's files through the wrapped fopen, as the program's page links it.
add_executable(web_page_files_test ${CMAKE_CURRENT_SOURCE_DIR}/web_gl/files/test_web_page_files.cpp
               ${CMAKE_SOURCE_DIR}/platform/web/web_page_files.cpp)
target_link_libraries(web_page_files_test PRIVATE GTest::gtest GTest::gtest_main)
target_link_options(web_page_files_test PRIVATE -Wl,--wrap=fopen)
vendrasso_node_program(web_page_files_test)
add_test(NAME web_page_files_test
         COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:web_page_files_test>)

# The page's wraps of the C library (printf without floats, strerror), as the
# program's page links them.
add_executable(web_libc_test ${CMAKE_CURRENT_SOURCE_DIR}/web_gl/libc/test_web_libc.cpp
               ${CMAKE_SOURCE_DIR}/platform/web/web_printf.cpp ${CMAKE_SOURCE_DIR}/platform/web/web_strerror.cpp)
target_link_libraries(web_libc_test PRIVATE GTest::gtest GTest::gtest_main)
target_link_options(web_libc_test PRIVATE ${WEB_LIBC_WRAPS})
vendrasso_node_program(web_libc_test)
add_test(NAME web_libc_test COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:web_libc_test>)

# One page that draws a chosen scene through the GL subset, for the
# screenshot comparison with the Linux pictures (test_render_scenes.py).
add_executable(render_scene ${CMAKE_CURRENT_SOURCE_DIR}/web_gl/render_scene.cpp
               ${CMAKE_CURRENT_SOURCE_DIR}/unit/fake_platform.cpp)
set_target_properties(render_scene PROPERTIES SUFFIX .html)
target_include_directories(render_scene PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit)
target_link_libraries(render_scene PRIVATE app gl_subset)
target_link_options(render_scene PRIVATE -sINVOKE_RUN=0 -sEXPORTED_FUNCTIONS=_RenderScenePage
  -sSINGLE_FILE=1 -sMINIFY_HTML=0 --embed-file ${CMAKE_SOURCE_DIR}/data/font.bmp@data/font.bmp
  --shell-file ${CMAKE_CURRENT_SOURCE_DIR}/web_gl/render_page.html)
set_property(TARGET render_scene APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/web_gl/render_page.html ${CMAKE_SOURCE_DIR}/data/font.bmp)
add_test(NAME web_render_scenes
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web_gl/test_render_scenes.py
                 $<TARGET_FILE:render_scene>)
set_tests_properties(web_render_scenes PROPERTIES TIMEOUT 600)
