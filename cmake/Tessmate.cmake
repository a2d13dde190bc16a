# Shared build helpers of the project.

if(TESSMATE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# Ordinary string literals are UTF-8 (the user-interface source texts are Chinese).
add_compile_definitions(QT_DEPRECATED_WARNINGS QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# Warnings fail the build where asked (CI): a warning nobody reads is a fault
# that nobody fixes.
option(TESSMATE_WERROR "Treat compiler warnings as errors" OFF)
if(TESSMATE_WERROR)
  add_compile_options(-Werror)
endif()

# tessmate_add_subdirectory(<dir>)
# Adds a folder that the build needs. A missing folder stops the
# configuration with its name, so nothing is left out of a build unnoticed.
function(tessmate_add_subdirectory dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    message(FATAL_ERROR "Tessmate: the folder ${where} (or its CMakeLists.txt) is missing")
  endif()
  add_subdirectory(${dir})
endfunction()

# tessmate_require_targets(<what> <target>...)
# Stops the configuration when one of the targets that <what> needs is not
# defined, naming it.
function(tessmate_require_targets what)
  foreach(target ${ARGN})
    if(NOT TARGET ${target})
      message(FATAL_ERROR "Tessmate: ${what} needs the target ${target}, which is not defined")
    endif()
  endforeach()
endfunction()

# tessmate_require_sources(<what> <list>)
# Stops the configuration when a folder whose sources are picked up by
# pattern has none.
function(tessmate_require_sources what)
  if(NOT ARGN)
    file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    message(FATAL_ERROR "Tessmate: ${what} has no sources in ${where}")
  endif()
endfunction()

# tessmate_shared_library(<target> EXPORT <BASE> SOURCES ... LIBS ...)
# A shared library with hidden symbols and a generated <target>_export.h
# that defines <BASE>_EXPORT.
function(tessmate_shared_library target)
  cmake_parse_arguments(ARG "" "EXPORT" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  string(TOLOWER ${target} lower)
  generate_export_header(${target}
    BASE_NAME ${ARG_EXPORT}
    EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${lower}_export.h)
  target_include_directories(${target} PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# tessmate_add_tests(LIBS ... [SOURCES shared-fixture-sources...] [ENVIRONMENT ...] [LABEL name])
# One QtTest executable per tst_*.cpp file of the calling folder, registered
# with ctest under the file's name. Extra SOURCES are compiled into each.
function(tessmate_add_tests)
  cmake_parse_arguments(ARG "" "LABEL" "LIBS;SOURCES;ENVIRONMENT;DEFINITIONS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  tessmate_require_sources("the test folder" ${tests})
  foreach(lib ${ARG_LIBS})
    # Qt's imported targets and plain linker flags aside, every library is a
    # target of this build; a missing one would only show at link time.
    if(NOT lib MATCHES "^(Qt5::|-)")
      file(RELATIVE_PATH where ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
      tessmate_require_targets("the tests in ${where}" ${lib})
    endif()
  endforeach()
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    # Test tables compile slowly when optimised, and run fast enough without.
    target_compile_options(${name} PRIVATE -O0)
    # No precompiled header: a test source spends little of its time in the
    # test framework's headers, and each folder's header took 150 MB of disk
    # per build for a second or so saved per source.
    target_compile_definitions(${name} PRIVATE
      TESSMATE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TESSMATE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      TESSMATE_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
      ${ARG_DEFINITIONS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set(env QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
    if(TESSMATE_SANITIZE)
      list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/.ci/lsan.supp:print_suppressions=0"
                      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(ARG_LABEL)
      set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
    endif()
  endforeach()
endfunction()

# tessmate_add_bench(<name> SOURCES ... LIBS ...)
function(tessmate_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Galleries take their screenshots on a real X server when one can be started
# (xvfb-run), offscreen otherwise. Parallel xvfb-run calls race for a display
# number, hence the lock. Arguments: the gallery test targets; none means every
# tst_*_gallery.cpp of the calling folder.
function(tessmate_gallery_tests)
  set(tests ${ARGN})
  if(NOT tests)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*_gallery.cpp)
    foreach(src ${sources})
      get_filename_component(test ${src} NAME_WE)
      list(APPEND tests ${test})
    endforeach()
  endif()
  find_program(XVFB_RUN_PROGRAM xvfb-run)
  foreach(test ${tests})
    if(NOT TARGET ${test})
      continue()
    endif()
    if(XVFB_RUN_PROGRAM)
      # ctest prefixes the test command with the target's emulator.
      set_target_properties(${test} PROPERTIES
        CROSSCOMPILING_EMULATOR "${XVFB_RUN_PROGRAM};-a;-s;-screen 0 1600x900x24")
      get_test_property(${test} ENVIRONMENT gallery_env)
      list(FILTER gallery_env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
      list(APPEND gallery_env QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${gallery_env}" RESOURCE_LOCK xvfb)
    endif()
  endforeach()
endfunction()
