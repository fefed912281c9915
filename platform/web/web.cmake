# The browser build (Emscripten): the web backend and, in gl/, the OpenGL 1.1
# subset over WebGL that the program links instead of a system GL.
include(${CMAKE_SOURCE_DIR}/platform/web/gl/gl_subset.cmake)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
add_library(platform_web STATIC ${WEB_SOURCES})
target_include_directories(platform_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(platform_web PUBLIC gl_subset)
set(VENDRASSO_PROGRAM_LIBS platform_web gl_subset)
