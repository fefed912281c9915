# The browser build (Emscripten): the web backend and, in gl/, the OpenGL 1.1
# subset over WebGL that the program links instead of a system GL.
include(${CMAKE_SOURCE_DIR}/platform/web/gl/gl_subset.cmake)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)
# The program's own sources: its entry, and what the page calls (no code of the
# program refers to that, so it would stay in the library, not linked).
set(VENDRASSO_ENTRY_SOURCES ${CMAKE_SOURCE_DIR}/platform/web/web_main.cpp
    ${CMAKE_SOURCE_DIR}/platform/web/web_page_calls.cpp)
list(REMOVE_ITEM WEB_SOURCES ${VENDRASSO_ENTRY_SOURCES})
add_library(platform_web STATIC ${WEB_SOURCES})
target_include_directories(platform_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(platform_web PUBLIC platform_queue gl_subset)
# The backend links the subset itself.
set(VENDRASSO_BACKEND_LIBS platform_web)
set(VENDRASSO_GL_LIBS)
# wasm-ld finds a symbol in an archive wherever the archive stands: to it the
# program's group is a list, and the group's flags are its no-ops.
set(CMAKE_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
set(CMAKE_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  # The generators run every frame: speed over the page's size, as for the subset's vertices.
  target_compile_options(curves PRIVATE -O2)
endif()

# The program as a page: vendrasso.html with its .js and .wasm, and the font
# packed (pack_font.py: a grey BMP as one byte a pixel, cell by glyph cell, deflated), which the
# page unpacks into its data/font.bmp before the program starts (no file
# system: fopen is wrapped and opens the page's files, web_page_files.cpp); data/font.bmp
# itself is beside it for a browser without DecompressionStream. The frame
# loop yields to the browser once per presented frame (Asyncify); its own entry
# point tells the page when the program has ended; the page's key buttons call
# in with a string on its stack.
# Beside it go the web app manifest, the icon and the tab icon (both
# tools/make_icon.sh's) and the service worker that keeps all of them for
# offline use.
#
# Weight: -Oz, no runtime for Node or workers, the smaller allocator, no
# GL error tracking, no queue of requests deferred to the next event handler
# (the pointer lock is asked for in the button's own handler), and Asyncify only in the functions on the stack when the
# frame waits for the browser (asyncify_only.txt: main, AppMain and
# PlatformSwapBuffers, which -Oz may inline into main). The JavaScript is
# minified by the closure compiler when one is installed in the build folder
# (tools/test_web.sh runs npm ci in <build>/closure from platform/web/closure/),
# and the page itself, its style and script by html-minifier-terser from there
# (whitespace collapsed conservatively: one space stays where there was some).
find_package(Python3 REQUIRED COMPONENTS Interpreter)  # pack_font.py

# The page's key rows come from the key table and the scene table: a program
# of the tables, run under Node, writes them into the page's shell
# (tools/page_keys/).
include(${CMAKE_SOURCE_DIR}/cmake/node_program.cmake)
set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/tools/page_keys)
add_executable(write_key_rows ${WEB_PAGE_DIR}/write_key_rows.cpp ${WEB_PAGE_DIR}/page_keys.cpp)
target_link_libraries(write_key_rows PRIVATE scene platform_web)
vendrasso_node_program(write_key_rows)
set(WEB_SHELL ${CMAKE_BINARY_DIR}/shell.html)
add_custom_command(OUTPUT ${WEB_SHELL}
  COMMAND ${CMAKE_COMMAND} -DNODE=${CMAKE_CROSSCOMPILING_EMULATOR} -DWRITER=$<TARGET_FILE:write_key_rows>
          -DIN=${CMAKE_SOURCE_DIR}/platform/web/shell.html -DOUT=${WEB_SHELL} -P ${WEB_PAGE_DIR}/key_rows.cmake
  DEPENDS write_key_rows ${CMAKE_SOURCE_DIR}/platform/web/shell.html ${WEB_PAGE_DIR}/key_rows.cmake
  VERBATIM)
add_custom_target(web_shell DEPENDS ${WEB_SHELL})
find_program(VENDRASSO_CLOSURE_COMPILER google-closure-compiler
             PATHS ${CMAKE_BINARY_DIR}/closure/node_modules/.bin NO_DEFAULT_PATH)
find_program(VENDRASSO_WASM_OPT wasm-opt REQUIRED)  # binaryen, which emcc itself runs
find_program(VENDRASSO_HTML_MINIFIER html-minifier-terser
             PATHS ${CMAKE_BINARY_DIR}/closure/node_modules/.bin NO_DEFAULT_PATH)
if(NOT VENDRASSO_CLOSURE_COMPILER OR NOT VENDRASSO_HTML_MINIFIER)
  message(WARNING "No minifiers in ${CMAKE_BINARY_DIR}/closure: the page's JavaScript and HTML are not "
                  "minified (tools/test_web.sh installs them)")
endif()
set(WEB_PAGE_LINK_OPTIONS
  -Oz -sENVIRONMENT=web -sMALLOC=emmalloc -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_TRACK_ERRORS=0 -sGL_POOL_TEMP_BUFFERS=0
  -sSUPPORT_LONGJMP=0 -sSUPPORT_ERRNO=0 -sTEXTDECODER=2 -sWASM_BIGINT
  -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
  -sINCOMING_MODULE_JS_API=canvas,printErr,onRuntimeInitialized,preRun
  -sASYNCIFY)
# A printf of our own in place of the C library's (web_printf.cpp) and
# strerror with only the page's errors (web_strerror.cpp): 2.4 and 0.8 KB of
# the page's wasm gzip-compressed.
set(WEB_LIBC_WRAPS -Wl,--wrap=snprintf -Wl,--wrap=vsnprintf -Wl,--wrap=fiprintf -Wl,--wrap=strerror)
set(WEB_PROGRAM_LINK_OPTIONS ${WEB_PAGE_LINK_OPTIONS} -sFILESYSTEM=0 -Wl,--wrap=fopen ${WEB_LIBC_WRAPS} -fno-exceptions
  "-sASYNCIFY_ONLY=@${CMAKE_SOURCE_DIR}/platform/web/asyncify_only.txt")

function(vendrasso_web_program target)
  set(web ${CMAKE_SOURCE_DIR}/platform/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  set(shell ${WEB_SHELL})
  add_dependencies(${target} web_shell)
  target_link_options(${target} PRIVATE ${WEB_PROGRAM_LINK_OPTIONS} -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=stringToUTF8,stackSave,stackAlloc,stackRestore,addRunDependency,removeRunDependency
    "SHELL:--shell-file ${shell}")
  if(VENDRASSO_CLOSURE_COMPILER)
    # emcc takes the compiler's path from its environment only.
    target_link_options(${target} PRIVATE "SHELL:--closure 1")
    set_target_properties(${target} PROPERTIES CXX_LINKER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;EM_CLOSURE_COMPILER=${VENDRASSO_CLOSURE_COMPILER}")
  endif()
  set(page_files ${web}/vendrasso.webmanifest ${CMAKE_SOURCE_DIR}/packaging/linux/vendrasso.png
                 ${CMAKE_SOURCE_DIR}/packaging/linux/vendrasso.svg ${web}/vendrasso-favicon.svg)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${shell} ${CMAKE_SOURCE_DIR}/data/font.bmp
               ${web}/pack_font.py ${web}/asyncify_only.txt ${page_files} ${web}/offline_worker.cmake ${web}/offline_worker.js)
  set(page $<TARGET_FILE_DIR:${target}>)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    # emcc optimises the wasm before Asyncify instruments the frame loop's
    # functions: once more after it (0.5 KB gzip-compressed), with the same
    # features as emcc's own passes.
    set(wasm ${page}/$<TARGET_FILE_BASE_NAME:${target}>.wasm)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${VENDRASSO_WASM_OPT} -Oz --mvp-features ${wasm} -o ${wasm}
      VERBATIM)
  endif()
  # Before the service worker, which is named by a hash of the page.
  if(VENDRASSO_HTML_MINIFIER)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${VENDRASSO_HTML_MINIFIER} --collapse-whitespace --conservative-collapse --remove-comments
              --minify-css true --minify-js true -o ${page}/vendrasso.min.html $<TARGET_FILE:${target}>
      COMMAND ${CMAKE_COMMAND} -E rename ${page}/vendrasso.min.html $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/vendrasso.webmanifest ${page}/vendrasso.webmanifest
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/packaging/linux/vendrasso.png
            ${page}/vendrasso-icon.png
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/packaging/linux/vendrasso.svg
            ${page}/vendrasso-icon.svg
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/vendrasso-favicon.svg ${page}/vendrasso-favicon.svg
    COMMAND ${Python3_EXECUTABLE} ${web}/pack_font.py ${CMAKE_SOURCE_DIR}/data/font.bmp
            ${page}/vendrasso-font.bin
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/font.bmp
            ${page}/data/font.bmp
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page} -P ${web}/offline_worker.cmake
    VERBATIM)
endfunction()
