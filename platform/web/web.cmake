# The browser build (Emscripten): the web backend and, in gl/, the OpenGL 1.1
# subset over WebGL that the program links instead of a system GL.
include(${CMAKE_SOURCE_DIR}/platform/web/gl/gl_subset.cmake)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
list(REMOVE_ITEM WEB_SOURCES ${CMAKE_SOURCE_DIR}/platform/web/web_main.cpp)
add_library(platform_web STATIC ${WEB_SOURCES})
target_include_directories(platform_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(platform_web PUBLIC platform_queue gl_subset)
set(VENDRASSO_PROGRAM_LIBS platform_web gl_subset)

# The program as a page: vendrasso.html with its .js, .wasm and .data (the
# font at its relative path). The frame loop yields to the browser once per
# presented frame (Asyncify); its own entry point tells the page when the
# program has ended.
function(vendrasso_web_program target)
  set_property(TARGET ${target} PROPERTY SOURCES ${CMAKE_SOURCE_DIR}/platform/web/web_main.cpp)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  set(shell ${CMAKE_SOURCE_DIR}/platform/web/shell.html)
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sMINIFY_HTML=0
    "SHELL:--shell-file ${shell}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/font.bmp@data/font.bmp")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${CMAKE_SOURCE_DIR}/data/font.bmp)
endfunction()
