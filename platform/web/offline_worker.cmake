# Writes the page's service worker, vendrasso-sw.js, beside the built page:
# its cache is named by a hash of the page's files, so every build that
# changes one of them gives a new worker and a new cache. Run after each link,
# and by the tests on a changed copy of the page:
#   cmake -DPAGE_DIR=<folder of vendrasso.html> -P platform/web/offline_worker.cmake
set(files vendrasso.html vendrasso.js vendrasso.wasm vendrasso-font.bin
          vendrasso.webmanifest vendrasso-icon.png vendrasso-icon.svg vendrasso-favicon.svg)
set(sums "")
set(PAGE_FILES "")
foreach(file ${files})
  file(SHA256 ${PAGE_DIR}/${file} sum)
  string(APPEND sums "${sum} ${file}\n")
  string(APPEND PAGE_FILES "\n  '${file}',")
endforeach()
string(SHA256 PAGE_BUILD "${sums}")
string(SUBSTRING ${PAGE_BUILD} 0 16 PAGE_BUILD)
configure_file(${CMAKE_CURRENT_LIST_DIR}/offline_worker.js ${PAGE_DIR}/vendrasso-sw.js @ONLY)
