# The OpenGL 1.1 subset over WebGL. gl_subset_core is portable (its unit tests
# also run natively); gl_subset holds the GL entry points and the WebGL
# drawing and builds only with Emscripten.
set(GL_SUBSET_DIR ${CMAKE_SOURCE_DIR}/platform/web/gl)
add_library(gl_subset_core STATIC ${GL_SUBSET_DIR}/gs_matrix.cpp ${GL_SUBSET_DIR}/gs_vertices.cpp
            ${GL_SUBSET_DIR}/gs_lists.cpp)
target_include_directories(gl_subset_core PUBLIC ${GL_SUBSET_DIR})
if(EMSCRIPTEN AND CMAKE_BUILD_TYPE STREQUAL "Release")
  # Every vertex of a frame passes through it: speed over the page's size
  # (with it at -Oz the heavy scenes' frames took up to twice as long; the
  # matrices and lists measured the same at -Oz).
  set_source_files_properties(${GL_SUBSET_DIR}/gs_vertices.cpp PROPERTIES COMPILE_OPTIONS -O2)
endif()
if(EMSCRIPTEN)
  add_library(gl_subset STATIC ${GL_SUBSET_DIR}/gl_entry.cpp ${GL_SUBSET_DIR}/webgl_draw.cpp)
  target_link_libraries(gl_subset PUBLIC gl_subset_core)
endif()
