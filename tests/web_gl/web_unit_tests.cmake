# The browser build's tests: the unit tests and the GL subset's tests as
# Node programs, with GoogleTest built from its sources by emcc. The
# end-to-end tests drive a Linux program and the allocation test needs GNU
# ld's --wrap, which wasm-ld does not have: neither is built here.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

find_program(NODE node REQUIRED)
# The tests write font files into temporary folders: Node's own file system,
# not an in-memory one. Node's fetch clashes with this emscripten's loader.
set(NODE_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

file(GLOB UNIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/unit/*.cpp)
add_executable(unit_tests ${UNIT_SOURCES})
target_link_libraries(unit_tests PRIVATE app GTest::gtest GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/unit)
target_link_options(unit_tests PRIVATE ${NODE_TEST_LINK_OPTIONS})
add_test(NAME unit_tests COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:unit_tests>)

include(${CMAKE_CURRENT_SOURCE_DIR}/web_gl/gl_subset_tests.cmake)
target_link_options(gl_subset_tests PRIVATE ${NODE_TEST_LINK_OPTIONS})
add_test(NAME gl_subset_tests COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:gl_subset_tests>)
