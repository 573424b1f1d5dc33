# The Windows programs' files: the DLLs they import, their hardening, and
# their version resource and manifest; and each of these checks on wrong
# programs built beside them (WrongPrograms.cmake), each made as the
# programs are but for one flag or resource.
set(objdump -DOBJDUMP=${CMAKE_OBJDUMP})

if(STATIC_LINK)
  add_project_test(imports_only_system_dlls LABELS package windows
    COMMAND ${CMAKE_COMMAND} ${objdump} "-DFILES=${SHIPPED_PROGRAMS}"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_imports.cmake)
  tailclip_copy(tailclip_dynamic WITHOUT -static)
  # The one DLL of GCC's runtime it imports: the stack protector's.
  add_project_test(windows_imports_refuses_wrong_programs
    LABELS package windows
    COMMAND ${CMAKE_COMMAND} ${objdump} -DPROGRAM=$<TARGET_FILE:tailclip>
      -DDYNAMIC=$<TARGET_FILE:tailclip_dynamic> -DRUNTIME_DLL=libssp-0.dll
      -DOBJECT=$<TARGET_OBJECTS:tailclip_object>
      -DNOT_PE=${PROJECT_SOURCE_DIR}/LICENSE
      -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_imports_test.cmake)
endif()

# The C library's checked calls need an optimised build.
add_executable(fortified_memset fortified_memset-win32.cc)
program_code(fortified_memset)
add_project_test(programs_are_hardened LABELS package windows
  COMMAND ${CMAKE_COMMAND} ${objdump} "-DFILES=${SHIPPED_PROGRAMS}"
    "-DFORTIFIED=$<${FORTIFIED}:$<TARGET_FILE:fortified_memset>>"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_hardening.cmake)

foreach(flag high-entropy-va dynamicbase nxcompat)
  tailclip_copy(tailclip_without_${flag} LINK LINKER:--disable-${flag})
endforeach()
tailclip_copy(tailclip_without_tsaware WITHOUT LINKER:--tsaware)
add_executable(memset_without_stack_protector fortified_memset-win32.cc)
program_code(memset_without_stack_protector)
target_compile_options(memset_without_stack_protector PRIVATE -fno-stack-protector)
add_executable(memset_unfortified fortified_memset-win32.cc)
program_code(memset_unfortified)
# Written apart, as CMake drops an option given twice.
target_compile_options(memset_unfortified PRIVATE "SHELL:-U _FORTIFY_SOURCE")
add_executable(exceptions_probe exceptions_probe-win32.cc)
program_code(exceptions_probe)
add_project_test(windows_hardening_refuses_wrong_programs
  LABELS package windows
  COMMAND ${CMAKE_COMMAND} ${objdump} -DPROGRAM=$<TARGET_FILE:tailclip>
    -DFORTIFIED=$<TARGET_FILE:fortified_memset>
    -DUNFORTIFIED=$<TARGET_FILE:memset_unfortified>
    -DNO_HIGH_ENTROPY=$<TARGET_FILE:tailclip_without_high-entropy-va>
    -DNO_DYNAMIC_BASE=$<TARGET_FILE:tailclip_without_dynamicbase>
    -DNO_NX=$<TARGET_FILE:tailclip_without_nxcompat>
    -DNO_TSAWARE=$<TARGET_FILE:tailclip_without_tsaware>
    -DNO_STACK_PROTECTOR=$<TARGET_FILE:memset_without_stack_protector>
    -DWITH_EXCEPTIONS=$<TARGET_FILE:exceptions_probe> -DSTRIP=${CMAKE_STRIP}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_hardening_test.cmake)

add_project_test(programs_carry_version_and_manifest LABELS package windows
  COMMAND ${CMAKE_COMMAND} -DWINDRES=${CMAKE_RC_COMPILER}
    -DVERSION=${PROJECT_VERSION} "-DFILES=${SHIPPED_PROGRAMS}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_resources.cmake)
# Copies of tailclip whose resources are those of packaging/windows but for
# one thing, made by program_resources as the programs' are: with the
# manifest `manifest` and the description `description`.
set(manifest ${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest)
function(tailclip_with_resources name manifest description)
  tailclip_copy(${name})
  program_resources(${name} "${description}" MANIFEST ${manifest})
endfunction()
# The manifest with `pattern` replaced by `replacement`, in the file `name`.
function(changed_manifest name pattern replacement)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
  file(READ ${manifest} text)
  string(REGEX REPLACE "${pattern}" "${replacement}" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "${manifest} has no ${pattern} to change")
  endif()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name} "${changed}")
endfunction()
changed_manifest(without_supported_os.manifest "<supportedOS [^>]*>" "")
changed_manifest(as_administrator.manifest "\"asInvoker\"" "\"requireAdministrator\"")
tailclip_copy(tailclip_without_resources)
tailclip_with_resources(tailclip_without_supported_os
  ${CMAKE_CURRENT_BINARY_DIR}/without_supported_os.manifest "A copy of tailclip")
tailclip_with_resources(tailclip_as_administrator
  ${CMAKE_CURRENT_BINARY_DIR}/as_administrator.manifest "A copy of tailclip")
tailclip_with_resources(tailclip_without_description ${manifest} "")
add_project_test(windows_resources_refuses_wrong_programs
  LABELS package windows
  COMMAND ${CMAKE_COMMAND} -DWINDRES=${CMAKE_RC_COMPILER}
    -DVERSION=${PROJECT_VERSION}
    -DPROGRAM=$<TARGET_FILE:tailclip>
    -DNO_RESOURCES=$<TARGET_FILE:tailclip_without_resources>
    -DNO_SUPPORTED_OS=$<TARGET_FILE:tailclip_without_supported_os>
    -DAS_ADMINISTRATOR=$<TARGET_FILE:tailclip_as_administrator>
    -DNO_DESCRIPTION=$<TARGET_FILE:tailclip_without_description>
    -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_resources_test.cmake)
