# The release binaries are hardened: a stack protector, fortified C library
# calls, and on ELF a position-independent program with the whole relocation
# table read-only after start (RELRO and immediate binding). Appended to
# whatever flags the packager gives. Not in the sanitizer and fuzzer builds,
# where fortification gets in the way of the sanitizers' own checks, nor in
# the browser build (WebAssembly keeps return addresses off the memory a
# program can write, and has no dynamic linking to protect).
if(VENDRASSO_SANITIZE OR VENDRASSO_FUZZ OR EMSCRIPTEN)
  return()
endif()

add_compile_options(-fstack-protector-strong)
# Fortification needs the optimiser; a packager's own level is kept.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

if(WIN32)
  # mingw-w64: the stack protector and the fortified calls come from libssp,
  # which the flag at link time brings in (statically, like the rest of the
  # runtime); ASLR, the PE form of PIE, is already the linker's default.
  add_link_options(-fstack-protector-strong)
  # DLLs too take it statically (programs link with -static throughout).
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-static>)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro,-z,now)
