# `platform_sources(<target> <scope> <file>...)`: each platform difference
# lives in files of their own, named for the platform they are written for:
# foo-posix.cc or foo-win32.cc (and .h, and tests' foo-posix_test.cc). A
# folder lists every file of a target, both platforms' among them, and this
# adds to the target (as target_sources does, in the scope given) all but
# those named for the other platform. So a twin that each platform has and
# a file that one platform alone needs are picked by one rule, the name. A
# target whose every file is for one platform is made under if(WIN32).
if(WIN32)
  set(OTHER_PLATFORM posix)
else()
  set(OTHER_PLATFORM win32)
endif()

function(platform_sources target scope)
  set(files ${ARGN})
  list(FILTER files EXCLUDE REGEX "-${OTHER_PLATFORM}(_test)?\\.[^/]+$")
  target_sources(${target} ${scope} ${files})
endfunction()
