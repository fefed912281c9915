# The browser's frame harness: a page of the program's libraries with its
# own shell (web_frame.html), the same link options as the program's page
# but without the minifier, so that the page's recorder reaches emscripten's
# WebGL context by its name. run_web_frame.mjs serves and drives it.
add_executable(bench_web_frame web_frame.cpp)
set_target_properties(bench_web_frame PROPERTIES SUFFIX ".html")
target_include_directories(bench_web_frame PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(bench_web_frame PRIVATE ${VENDRASSO_PROGRAM_LIBS})
set(BENCH_WEB_SHELL ${CMAKE_CURRENT_SOURCE_DIR}/web_frame.html)
target_link_options(bench_web_frame PRIVATE ${WEB_PAGE_LINK_OPTIONS} -sMINIFY_HTML=0
  "-sASYNCIFY_ONLY=@${CMAKE_CURRENT_SOURCE_DIR}/web_frame_asyncify.txt"
  "SHELL:--shell-file ${BENCH_WEB_SHELL}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/font.bmp@data/font.bmp")
set_property(TARGET bench_web_frame APPEND PROPERTY LINK_DEPENDS ${BENCH_WEB_SHELL}
             ${CMAKE_CURRENT_SOURCE_DIR}/web_frame_asyncify.txt)
