# The browser build's programs that run under Node rather than in a page:
# main's return value is the exit status, memory grows as needed, and all of
# the output reaches a reader of the pipe before Node exits.
function(vendrasso_node_program target)
  target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/cmake/node_exit.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/node_exit.js)
endfunction()
