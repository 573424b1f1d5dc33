# Renders the manual page PAGE as plain UTF-8 text into TEXT, for the
# Windows zip: as man shows it on a terminal, without bold, underlining or
# hyphenation, so that a word can be searched for (cmake/RenderManPage.cmake
# says how, and what fails). Run as
#   cmake -DGROFF=<groff> -DPAGE=<page.1> -DTEXT=<page.txt> -P packaging/page_as_text.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/RenderManPage.cmake)

render_man_page(${GROFF} ${PAGE} text)
file(WRITE ${TEXT}.new "${text}")
file(RENAME ${TEXT}.new ${TEXT})
