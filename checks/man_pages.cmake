# Fails unless each of PAGES renders without a single warning of groff, as
# man shows it (words hyphenated) and as the Windows zip's text pages hold
# it (not hyphenated), both by cmake/RenderManPage.cmake. Run as
#   cmake -DGROFF=<groff> "-DPAGES=<a.1;b.1>" -P checks/man_pages.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/RenderManPage.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/inputs.cmake)
require_inputs(PAGES)
foreach(page IN LISTS PAGES)
  render_man_page(${GROFF} ${page} as_man_shows_it HYPHENATE)
  render_man_page(${GROFF} ${page} as_text)
  message(STATUS "${page}: no warning")
endforeach()
