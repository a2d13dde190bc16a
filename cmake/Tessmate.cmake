# Shared build helpers of the project.

if(TESSMATE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# The distribution's hardening of what it packages, as dpkg-buildflags gives
# it (fortified C library calls, the stack protector, relocations read-only
# and bound at start), without its optimisation and debug choices, which
# stay the build type's. Not under the sanitizers, which replace the checks.
if(NOT TESSMATE_SANITIZE AND NOT TESSMATE_FUZZ)
  find_program(TESSMATE_DPKG_BUILDFLAGS dpkg-buildflags)
  if(TESSMATE_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${TESSMATE_DPKG_BUILDFLAGS} --get ${kind} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags INCLUDE REGEX "^(-D_FORTIFY_SOURCE=|-fstack-|-fcf-protection|-Wformat|-Werror=format-security|-Wl,-z,)")
      # Level 3: calls whose sizes are known only at run time are checked
      # too (with clang, level 2 leaves nearly every call of these programs
      # unchecked).
      list(TRANSFORM flags REPLACE "^-D_FORTIFY_SOURCE=[0-9]+$" "-D_FORTIFY_SOURCE=3")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
  endif()
endif()
# clang stamps a precompiled header with the times of its headers; without
# the stamps a fresh clone builds the same header and hits the compiler cache.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# The linker, chosen here for every target: lld where it is installed (it
# links the test programs several times faster than the default one).
set(TESSMATE_LINKER "auto" CACHE STRING "Linker passed to -fuse-ld (auto: lld where installed, else the default)")
if(TESSMATE_LINKER STREQUAL "auto")
  find_program(TESSMATE_LLD_PROGRAM ld.lld)
  if(TESSMATE_LLD_PROGRAM)
    set(tessmate_linker lld)
  endif()
elseif(NOT TESSMATE_LINKER STREQUAL "default")
  set(tessmate_linker ${TESSMATE_LINKER})
endif()
if(tessmate_linker)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=${tessmate_linker} TESSMATE_HAVE_LINKER_${tessmate_linker})
  if(TESSMATE_HAVE_LINKER_${tessmate_linker})
    add_link_options(-fuse-ld=${tessmate_linker})
  elseif(NOT TESSMATE_LINKER STREQUAL "auto")
    message(FATAL_ERROR "Tessmate: the linker ${tessmate_linker} (TESSMATE_LINKER) does not work here")
  endif()
endif()
# A program is not relinked when only the code inside a shared library it
# links has changed: it binds to the library at run time.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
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

# CI splits the suite between its two passes, and each pass builds only the
# tests it runs. Every test is labelled with its pass: "sanitizer" (the
# default: a test whose code under test reads a file, a reply or a frame,
# drives a hardware road or loads the plug-in runs under ASan/UBSan) or
# "normal" (a folder whose tests read no outside input says PASS normal).
# TESSMATE_TEST_PASS chooses what a build folder builds: all (every test),
# or one pass, whose tests are built while the other pass's stay registered
# but are neither built nor run (ctest lists them as disabled).
set(TESSMATE_TEST_PASS "all" CACHE STRING "Tests built and run: all, normal or sanitizer")
set_property(CACHE TESSMATE_TEST_PASS PROPERTY STRINGS all normal sanitizer)
if(NOT TESSMATE_TEST_PASS MATCHES "^(all|normal|sanitizer)$")
  message(FATAL_ERROR "Tessmate: TESSMATE_TEST_PASS is all, normal or sanitizer, not ${TESSMATE_TEST_PASS}")
endif()

# Debug information of the test programs (and their shared headers). CI's
# sanitizer pass goes without: a sanitizer report still has the lines of the
# libraries and programs under test and the names of the test's functions,
# and the test programs compile a fifth faster.
option(TESSMATE_TEST_DEBUG_INFO "Test programs carry the build type's debug information" ON)
set(tessmate_test_compile_options -O0)
if(NOT TESSMATE_TEST_DEBUG_INFO)
  list(APPEND tessmate_test_compile_options -g0)
endif()

# tessmate_test_pass(<test> <pass>)
# Labels the test (a target and ctest test of the same name) with its pass;
# outside that pass's build it is left out of the build and disabled.
function(tessmate_test_pass test pass)
  if(NOT pass MATCHES "^(normal|sanitizer)$")
    message(FATAL_ERROR "Tessmate: the pass of ${test} is normal or sanitizer, not ${pass}")
  endif()
  set_property(TEST ${test} APPEND PROPERTY LABELS ${pass})
  if(NOT TESSMATE_TEST_PASS STREQUAL "all" AND NOT TESSMATE_TEST_PASS STREQUAL pass)
    set_target_properties(${test} PROPERTIES EXCLUDE_FROM_ALL ON)
    set_tests_properties(${test} PROPERTIES DISABLED ON)
  endif()
endfunction()

# The fonts the tests draw with, chosen here and not by the machine: each
# test reads a fontconfig file of its own (FONTCONFIG_FILE) that names only
# the font folders of a set and the rules of fontconfig and of those
# packages. "deps" is what scripts/deps.sh installs for every test; "wide"
# adds the fonts a common desktop has beside them (PostScript clones, metric
# clones of the office fonts, Noto), which the sweeps run under as well.
set(tessmate_fontconfig_rules /usr/share/fontconfig/conf.avail)
set(tessmate_font_package_rules /etc/fonts/conf.avail)
set(tessmate_font_dirs_deps /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/wqy)
set(tessmate_font_dirs_wide ${tessmate_font_dirs_deps} /usr/share/fonts/opentype/urw-base35
  /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/noto)
# fonts-dejavu-extra, fonts-wqy-microhei and fonts-noto-mono put their files
# into the folders of fonts-dejavu-core, fonts-wqy-zenhei and fonts-noto-core.
set(tessmate_font_reject /usr/share/fonts/truetype/dejavu/* /usr/share/fonts/truetype/wqy/*
  /usr/share/fonts/truetype/noto/NotoMono-*)
set(tessmate_font_accept /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc)
foreach(face Sans Sans-Bold SansMono SansMono-Bold Serif Serif-Bold)
  list(APPEND tessmate_font_accept /usr/share/fonts/truetype/dejavu/DejaVu${face}.ttf)
endforeach()
# conf.d's order: <number>-<name> of fontconfig-config (f), of the deps'
# fonts (d) and of the wide set's (w); the two user and local files are
# left out.
set(tessmate_font_rules
  f:10-hinting-slight f:10-scale-bitmap-fonts f:10-yes-antialias f:11-lcdfilter-default
  d:20-unhint-small-dejavu-lgc-sans-mono d:20-unhint-small-dejavu-lgc-sans d:20-unhint-small-dejavu-lgc-serif
  d:20-unhint-small-dejavu-sans-mono d:20-unhint-small-dejavu-sans d:20-unhint-small-dejavu-serif
  f:20-unhint-small-vera d:25-wqy-zenhei f:30-metric-aliases f:40-nonlatin f:45-generic f:45-latin
  f:48-spacing f:49-sansserif d:57-dejavu-sans-mono d:57-dejavu-sans d:57-dejavu-serif
  d:58-dejavu-lgc-sans-mono d:58-dejavu-lgc-sans d:58-dejavu-lgc-serif f:60-generic f:60-latin
  w:urw-bookman w:urw-c059 w:urw-d050000l w:urw-fallback-backwards w:urw-fallback-generics w:urw-gothic
  w:urw-nimbus-mono-ps w:urw-nimbus-roman w:urw-nimbus-sans w:urw-p052 w:urw-standard-symbols-ps w:urw-z003
  d:64-wqy-zenhei f:65-fonts-persian f:65-nonlatin f:69-unifont f:70-no-bitmaps f:80-delicious f:90-synthetic)

function(_tessmate_font_set set note)
  set(TESSMATE_FONT_SET_NAME ${set})
  set(TESSMATE_FONT_SET_NOTE "${note}")
  set(TESSMATE_FONT_CACHE ${CMAKE_BINARY_DIR}/tests/fonts/cache)
  list(JOIN tessmate_font_dirs_${set} "</dir>\n  <dir>" dirs)
  set(TESSMATE_FONT_DIRS "  <dir>${dirs}</dir>")
  list(JOIN tessmate_font_reject "</glob>\n      <glob>" reject)
  set(TESSMATE_FONT_REJECT "      <glob>${reject}</glob>")
  list(JOIN tessmate_font_accept "</glob>\n      <glob>" accept)
  set(TESSMATE_FONT_ACCEPT "      <glob>${accept}</glob>")
  set(rules "")
  foreach(rule ${tessmate_font_rules})
    string(REGEX REPLACE "^(.):(.*)$" "\\1;\\2" parts ${rule})
    list(GET parts 0 owner)
    list(GET parts 1 file)
    if(owner STREQUAL "w" AND NOT set STREQUAL "wide")
      continue()
    endif()
    set(folder ${tessmate_font_package_rules})
    if(owner STREQUAL "f" OR owner STREQUAL "w")
      set(folder ${tessmate_fontconfig_rules})
    endif()
    list(APPEND rules "  <include ignore_missing=\"yes\">${folder}/${file}.conf</include>")
  endforeach()
  list(JOIN rules "\n" TESSMATE_FONT_RULES)
  set(TESSMATE_FONT_ALIASES "")
  foreach(alias ${tessmate_font_aliases_${set}})
    string(REGEX REPLACE "^([^=]*)=(.*)$" "\\1;\\2" parts "${alias}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    string(APPEND TESSMATE_FONT_ALIASES "  <alias binding=\"same\">\n    <family>${from}</family>\n"
      "    <prefer><family>${to}</family></prefer>\n  </alias>\n")
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/tests/fonts/fonts.conf.in ${CMAKE_BINARY_DIR}/tests/fonts/${set}.conf @ONLY)
endfunction()
# "serif" is the deps' fonts with the Windows names the style sheets give
# taken to a serif face, as a desktop's fontconfig may take them: a window
# that draws them as they are shows two faces.
set(tessmate_font_dirs_serif ${tessmate_font_dirs_deps})
set(tessmate_font_aliases_serif "SimSun=DejaVu Serif" "宋体=DejaVu Serif" "SimSun Arial=DejaVu Serif"
  "Microsoft Yahei=DejaVu Serif" "Microsoft YaHei=DejaVu Serif" "微软雅黑=DejaVu Serif")
_tessmate_font_set(deps "the fonts scripts/deps.sh installs")
_tessmate_font_set(wide "the deps' fonts and a common desktop's: fonts-urw-base35, fonts-liberation2, fonts-noto-core")
_tessmate_font_set(serif "the deps' fonts, the Windows families of the style sheets taken to a serif face")
set(TESSMATE_TEST_FONTS ${CMAKE_BINARY_DIR}/tests/fonts/deps.conf)
set(TESSMATE_TEST_FONTS_WIDE ${CMAKE_BINARY_DIR}/tests/fonts/wide.conf)
set(TESSMATE_TEST_FONTS_SERIF ${CMAKE_BINARY_DIR}/tests/fonts/serif.conf)

# moc of the test programs (cmake/test-moc.sh.in): the same output, and each
# test's moc step takes a quarter of its former time.
get_target_property(TESSMATE_MOC Qt5::moc IMPORTED_LOCATION)
if(NOT TESSMATE_MOC)
  message(FATAL_ERROR "Tessmate: Qt's moc (Qt5::moc) has no location")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/test-moc.sh.in ${CMAKE_BINARY_DIR}/tests/test-moc.sh @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(tessmate_test_moc ${CMAKE_BINARY_DIR}/tests/test-moc.sh)

# tessmate_add_tests(LIBS ... [SOURCES shared-fixture-sources...] [ENVIRONMENT ...] [LABEL name]
#                    [PASS normal|sanitizer])
# One QtTest executable per tst_*.cpp file of the calling folder, registered
# with ctest under the file's name and labelled with LABEL, or else with the
# folder's name (ctest -L editor), and with its CI pass (PASS, default
# sanitizer). Extra SOURCES are compiled into each.
function(tessmate_add_tests)
  cmake_parse_arguments(ARG "" "LABEL;PASS" "LIBS;SOURCES;ENVIRONMENT;DEFINITIONS" ${ARGN})
  _tessmate_costs_at_end()
  if(NOT ARG_PASS)
    set(ARG_PASS sanitizer)
  endif()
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
  set(label ${ARG_LABEL})
  if(NOT label)
    get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  endif()
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    # What tests of several folders share lies in tests/fixtures/, included
    # by one name everywhere: "fixtures/<name>.h".
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # Test tables compile slowly when optimised, and run fast enough without.
    target_compile_options(${name} PRIVATE ${tessmate_test_compile_options})
    target_compile_definitions(${name} PRIVATE
      TESSMATE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TESSMATE_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
      TESSMATE_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
      ${ARG_DEFINITIONS})
    # One source each: a failure names its own file, and a change rebuilds one test.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests UNITY_BUILD OFF
      AUTOMOC_EXECUTABLE ${tessmate_test_moc})
    add_test(NAME ${name} COMMAND ${name})
    # ctest prefixes the command with the target's emulator: each run gets a
    # runtime folder of its own (tests/run-private.sh).
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/run-private.sh)
    # A home of its own: the toolkit's test mode keeps its folders below
    # ~/.qttest whatever XDG_* says, test programs run side by side, and what
    # one run leaves there must not reach the next.
    set(home ${CMAKE_BINARY_DIR}/test-homes/${name})
    file(MAKE_DIRECTORY ${home})
    # The build folder, by which end_leftovers (tests/CMakeLists.txt) knows
    # the processes of its tests.
    set(env QT_QPA_PLATFORM=offscreen HOME=${home} FONTCONFIG_FILE=${TESSMATE_TEST_FONTS}
      TESSMATE_TEST_BUILD=${CMAKE_BINARY_DIR} ${ARG_ENVIRONMENT})
    # A test program's bound, against a hang, not a judge of speed. On two
    # cores, with as many tests at once as CI runs, the longest program took
    # 330 s under the sanitizers, which compute two to three times slower,
    # and more than 600 s with the cores' time shared with a busy loop.
    set(timeout 900)
    if(TESSMATE_SANITIZE)
      list(APPEND env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/.ci/lsan.supp:print_suppressions=0"
                      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
      set(timeout 2400)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout} LABELS ${label}
      FIXTURES_REQUIRED tessmate_processes)
    tessmate_test_pass(${name} ${ARG_PASS})
    set_property(GLOBAL APPEND PROPERTY TESSMATE_TEST_TARGETS ${name})
  endforeach()
endfunction()

# tessmate_add_test_run(<name> <test> PASS <pass> FUNCTIONS <function[:data tag]>...)
# A second ctest run of a test program, of only the given test functions, in
# another pass than the program's own: what the sanitizer build skips by
# design (tests/declared-skips.txt) runs in the normal pass. It inherits the
# program's environment, time limit, locks and labels; the program is then
# built in both passes.
function(tessmate_add_test_run name test)
  cmake_parse_arguments(ARG "" "PASS" "FUNCTIONS" ${ARGN})
  if(NOT TARGET ${test})
    return()
  endif()
  add_test(NAME ${name} COMMAND ${test} ${ARG_FUNCTIONS})
  _tessmate_costs_at_end()
  foreach(property ENVIRONMENT TIMEOUT RESOURCE_LOCK COST FIXTURES_REQUIRED LABELS)
    get_test_property(${test} ${property} value)
    if(property STREQUAL "LABELS")
      list(REMOVE_ITEM value normal sanitizer)
    endif()
    if(value)
      set_tests_properties(${name} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
  set_property(TEST ${name} APPEND PROPERTY LABELS ${ARG_PASS})
  if(TESSMATE_TEST_PASS STREQUAL ARG_PASS)
    set_target_properties(${test} PROPERTIES EXCLUDE_FROM_ALL OFF)
  elseif(NOT TESSMATE_TEST_PASS STREQUAL "all")
    set_tests_properties(${name} PROPERTIES DISABLED ON)
  endif()
endfunction()

# Tests that take turns on a lock (the plug-in's program folder, the
# galleries' X server) run one at a time; where ctest has no timings of an
# earlier run, as on a fresh clone, it starts tests by falling COST, so such a
# chain starts first and runs beside the rest instead of after it.
set(TESSMATE_TURN_COST 1000)

# On a fresh clone ctest has no times of its own: each test's COST is then
# what it took in both of CI's passes on a 2-core machine (tests/costs.txt,
# scripts/test-costs.sh), so that no long test starts last and ends the run
# alone. Set at the end of each folder that registers tests, where the
# folder's own COST (a chain's TESSMATE_TURN_COST) is known; the larger wins.
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/costs.txt _tessmate_cost_lines REGEX "^[^#]")
foreach(line ${_tessmate_cost_lines})
  string(REGEX MATCH "^([^ ]+) ([0-9]+)$" matched "${line}")
  if(matched)
    set(TESSMATE_COST_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/costs.txt)
function(_tessmate_apply_costs)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    if(DEFINED TESSMATE_COST_${test})
      get_test_property(${test} COST cost)
      if(NOT cost OR cost LESS TESSMATE_COST_${test})
        set_tests_properties(${test} PROPERTIES COST ${TESSMATE_COST_${test}})
      endif()
    endif()
  endforeach()
endfunction()
# Once per folder, at its end.
function(_tessmate_costs_at_end)
  get_property(scheduled DIRECTORY PROPERTY TESSMATE_COSTS_SCHEDULED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY TESSMATE_COSTS_SCHEDULED ON)
    cmake_language(DEFER CALL _tessmate_apply_costs)
  endif()
endfunction()

# The test programs share precompiled Qt headers: QtCore and QtTest, and
# QtGui, QtNetwork and QtWidgets where the program uses them. QtTest's
# headers change with the modules a program links (QT_GUI_LIB,
# QT_NETWORK_LIB, QT_WIDGETS_LIB), so there is one header per set of these
# modules, built once by a small host program of the same flags and reused by
# every test of that set. Assigned when every target is known, since a
# folder may add libraries to its tests after creating them.
set(TESSMATE_TEST_PCH ON CACHE BOOL "Precompiled Qt headers for the test programs")

# Adds to <out> which of Gui, Network and Widgets <target> reaches through
# the libraries whose usage requirements it inherits.
function(_tessmate_qt_modules target out)
  set(found "")
  set(seen "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  while(queue)
    list(POP_FRONT queue lib)
    if(lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(aliased ${lib} ALIASED_TARGET)
    if(aliased)
      set(lib ${aliased})
    endif()
    foreach(module Gui Network Widgets)
      if(lib STREQUAL "Qt5::${module}")
        list(APPEND found ${module})
      endif()
    endforeach()
    get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
    if(next)
      # $<LINK_ONLY:...> entries carry no headers or definitions.
      list(FILTER next EXCLUDE REGEX "^\\$<")
      list(APPEND queue ${next})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tessmate_assign_test_pch)
  if(NOT TESSMATE_TEST_PCH)
    return()
  endif()
  get_property(tests GLOBAL PROPERTY TESSMATE_TEST_TARGETS)
  foreach(test ${tests})
    _tessmate_qt_modules(${test} modules)
    list(PREPEND modules Core)
    list(REMOVE_DUPLICATES modules)
    string(REPLACE ";" "_" flavour "${modules}")
    string(TOLOWER ${flavour} flavour)
    set(host tessmate_test_pch_${flavour})
    if(NOT TARGET ${host})
      # An object library: only its header is wanted, no program. Neither it
      # nor the tests ask for position-independent code (the compiler's
      # default is), so that both compile with the same flags.
      set(host_source ${CMAKE_BINARY_DIR}/tests/pch/${flavour}.cpp)
      file(WRITE ${host_source}.in "// The host of a precompiled header shared by test programs.\n")
      configure_file(${host_source}.in ${host_source} COPYONLY)
      add_library(${host} OBJECT EXCLUDE_FROM_ALL ${host_source})
      set(libs Qt5::Test)
      set(headers <QtTest>)
      foreach(module ${modules})
        list(APPEND libs Qt5::${module})
        list(APPEND headers <Qt${module}>)
      endforeach()
      target_link_libraries(${host} PRIVATE ${libs})
      target_compile_options(${host} PRIVATE ${tessmate_test_compile_options})
      target_precompile_headers(${host} PRIVATE ${headers})
      set_target_properties(${host} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        POSITION_INDEPENDENT_CODE OFF)
    endif()
    set_target_properties(${test} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    # The test's own moc file (most tests include theirs in the source) does
    # without the header: loading it costs more than the file.
    get_target_property(test_binary_dir ${test} BINARY_DIR)
    set_source_files_properties(${test_binary_dir}/${test}_autogen/mocs_compilation.cpp
      TARGET_DIRECTORY ${test} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_precompile_headers(${test} REUSE_FROM ${host})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tessmate_assign_test_pch)

# tessmate_add_bench(<name> SOURCES ... LIBS ...)
function(tessmate_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # The tests' shared fixtures, as the tests include them ("fixtures/<name>.h").
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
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
      # The X server inside the private runtime folder's run.
      set_target_properties(${test} PROPERTIES
        CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tests/run-private.sh;${XVFB_RUN_PROGRAM};-a;-s;-screen 0 1600x900x24")
      get_test_property(${test} ENVIRONMENT gallery_env)
      list(FILTER gallery_env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
      list(APPEND gallery_env QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${gallery_env}" RESOURCE_LOCK xvfb COST ${TESSMATE_TURN_COST})
    endif()
    set_property(TEST ${test} APPEND PROPERTY LABELS gallery)
  endforeach()
endfunction()

# _tessmate_test_twin(<test> <suffix> [SCREEN <w>x<h>] ENV <var=value>...)
# Registers the test a second time as <test>_<suffix>: the same program with
# the given environment, a home of its own, and the first one's labels, lock,
# time bound, pass and clean-up; SCREEN runs it on an X server of that size.
function(_tessmate_test_twin test suffix)
  cmake_parse_arguments(ARG "" "SCREEN" "ENV" ${ARGN})
  set(twin ${test}_${suffix})
  if(ARG_SCREEN)
    add_test(NAME ${twin} COMMAND ${CMAKE_SOURCE_DIR}/tests/run-private.sh ${XVFB_RUN_PROGRAM} -a -s
      "-screen 0 ${ARG_SCREEN}x24" $<TARGET_FILE:${test}>)
  else()
    add_test(NAME ${twin} COMMAND ${test})
  endif()
  _tessmate_costs_at_end()
  get_test_property(${test} ENVIRONMENT env)
  set(names HOME)
  foreach(pair ${ARG_ENV})
    string(REGEX REPLACE "=.*$" "" name "${pair}")
    list(APPEND names ${name})
  endforeach()
  list(JOIN names "|" names)
  list(FILTER env EXCLUDE REGEX "^(${names})=")
  set(home ${CMAKE_BINARY_DIR}/test-homes/${twin})
  file(MAKE_DIRECTORY ${home})
  list(APPEND env HOME=${home} ${ARG_ENV})
  set_tests_properties(${twin} PROPERTIES ENVIRONMENT "${env}")
  foreach(property LABELS RESOURCE_LOCK TIMEOUT COST DISABLED FIXTURES_REQUIRED)
    get_test_property(${test} ${property} value)
    if(value)
      set_tests_properties(${twin} PROPERTIES ${property} "${value}")
    endif()
  endforeach()
endfunction()

# tessmate_wide_fonts_tests(<test>...)
# Registers each test a second time as <test>_widefonts: the same program
# under the wide font set, its pictures under gallery/widefonts/
# (TESSMATE_FONT_SET). Called after tessmate_gallery_tests.
function(tessmate_wide_fonts_tests)
  foreach(test ${ARGN})
    if(TARGET ${test})
      _tessmate_test_twin(${test} widefonts ENV FONTCONFIG_FILE=${TESSMATE_TEST_FONTS_WIDE} TESSMATE_FONT_SET=widefonts)
    endif()
  endforeach()
endfunction()

# tessmate_desktop_tests(<test>...)
# The sweeps once more as a user's desktop may be: <test>_seriffonts under
# the serif font set, and, for a test on an X server, <test>_scale150 at
# QT_SCALE_FACTOR=1.5 on a 1920x1080 screen and <test>_1366x768 on a screen
# of that size; pictures under gallery/<suffix>/. Each runs the windows its
# TESSMATE_SWEEP_VARIANT picks in one language, cheap enough for every CI
# pass; TESSMATE_SWEEP_FULL=1 in ctest's environment runs all of them in all
# languages. Called after tessmate_gallery_tests.
function(tessmate_desktop_tests)
  foreach(test ${ARGN})
    if(NOT TARGET ${test})
      continue()
    endif()
    _tessmate_test_twin(${test} seriffonts ENV FONTCONFIG_FILE=${TESSMATE_TEST_FONTS_SERIF}
      TESSMATE_FONT_SET=seriffonts TESSMATE_SWEEP_VARIANT=seriffonts)
    get_test_property(${test} LABELS labels)
    if(XVFB_RUN_PROGRAM AND "gallery" IN_LIST labels)
      _tessmate_test_twin(${test} scale150 SCREEN 1920x1080 ENV QT_SCALE_FACTOR=1.5 TESSMATE_FONT_SET=scale150
        TESSMATE_SWEEP_VARIANT=scale150)
      _tessmate_test_twin(${test} 1366x768 SCREEN 1366x768 ENV TESSMATE_FONT_SET=1366x768
        TESSMATE_SWEEP_VARIANT=1366x768)
    endif()
  endforeach()
endfunction()

# Sources that cannot share a batch of a unity build with the others of their
# target (helpers of the same name in anonymous namespaces, overloads that
# would meet), listed in cmake/UnityExclude.cmake relative to the source root,
# compile on their own in every target that has them.
function(_tessmate_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _tessmate_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tessmate_apply_unity_exclusions)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  include(${CMAKE_SOURCE_DIR}/cmake/UnityExclude.cmake)
  _tessmate_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(compiled "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "UTILITY" AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  list(TRANSFORM TESSMATE_UNITY_EXCLUDE PREPEND ${CMAKE_SOURCE_DIR}/)
  set_source_files_properties(${TESSMATE_UNITY_EXCLUDE} TARGET_DIRECTORY ${compiled}
    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tessmate_apply_unity_exclusions)
