# How long a test of each kind may run before CTest stops it and fails it:
# some ten times the longest one takes in any build on a machine whose
# every core is busy, so that only a hang reaches it. There a program case,
# which starts its program up to 200 times, takes up to 40 s under Wine;
# the memcheck run of a whole test executable, the start of Wine's prefix
# and the slowest release check (a package made twice) take up to 25 s; a
# unit case and Wine's stop take a second.
set(UNIT_TEST_TIMEOUT 60)
set(PROGRAM_TEST_TIMEOUT 300)
set(MEMCHECK_TEST_TIMEOUT 300)
set(WINE_START_TIMEOUT 300)
set(WINE_STOP_TIMEOUT 60)
set(CHECK_TEST_TIMEOUT 300)
