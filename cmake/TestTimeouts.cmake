# How long a test of each kind may run before CTest stops it and fails it:
# far longer than any takes on a machine whose every core is busy, so that
# only a hang reaches it. There the longest, a program case under Wine that
# starts its program 200 times and the start of Wine's prefix, take up to
# some 40 s (34 s and 35 s at a load of 14): 300 s is over seven times
# that. A unit case and Wine's stop take a second, against 60 s.
set(UNIT_TEST_TIMEOUT 60)
set(PROGRAM_TEST_TIMEOUT 300)
set(MEMCHECK_TEST_TIMEOUT 300)
set(WINE_START_TIMEOUT 300)
set(WINE_STOP_TIMEOUT 60)
set(CHECK_TEST_TIMEOUT 300)
