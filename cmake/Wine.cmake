# Everything that runs the Windows tests under Wine. They run in a prefix
# of the build tree's own that the first test makes afresh, and one
# persistent wineserver, with Wine's helper processes started once, spares
# every test their start and stop. Wine takes its code pages from the Unix
# locale: the tests run in a German one (ANSI 1252, console 850), made in
# the build tree too. Its code pages spell "ü" but not Cyrillic, so both
# kinds of text occur. Every start of Wine for the tests, and of its
# server, goes through WINE_RUN, which knows the prefix and the locale
# (testlaunchers/wine-run.in): it is the build's emulator, with which CTest
# starts every test executable, and the tests that start Wine themselves
# are given it.
needed_tool(WINE_PROGRAM wine "${TESTS_NEED}" NAMES wine wine64)
needed_tool(WINESERVER_PROGRAM wine "${TESTS_NEED}" NAMES wineserver wineserver64)
set(WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
set(TEST_LOCALES ${PROJECT_BINARY_DIR}/locales)
set(WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
configure_file(testlaunchers/wine-run.in ${WINE_RUN} @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})

add_project_test(wineserver_start TIMEOUT ${WINE_START_TIMEOUT}
  COMMAND ${PROJECT_SOURCE_DIR}/testlaunchers/wine-start ${WINE_RUN}
    ${WINE_PREFIX} ${TEST_LOCALES} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_project_test(wineserver_stop TIMEOUT ${WINE_STOP_TIMEOUT}
  COMMAND ${WINE_RUN} wineserver -k)
set_tests_properties(wineserver_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wineserver_stop PROPERTIES FIXTURES_CLEANUP wine)
