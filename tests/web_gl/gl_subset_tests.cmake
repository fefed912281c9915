# The GL subset's own tests (its matrices, primitives, wide lines and lists),
# against its portable core: built natively and in the browser build.
if(NOT TARGET gl_subset_core)
  include(${CMAKE_SOURCE_DIR}/platform/web/gl/gl_subset.cmake)
endif()
file(GLOB GL_SUBSET_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/test_*.cpp)
add_executable(gl_subset_tests ${GL_SUBSET_TEST_SOURCES})
target_link_libraries(gl_subset_tests PRIVATE gl_subset_core GTest::gtest GTest::gtest_main)
