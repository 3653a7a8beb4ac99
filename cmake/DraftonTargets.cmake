# One helper per kind of build product. Every CMakeLists.txt makes its targets through these, so that
# warnings, sanitizers, batching and output folders are decided here once. What a helper is told to use
# must exist: a missing source folder, data folder or test file fails the configure.
#
#   drafton_shared_library      a shared library of the host side (platform, toolkit, host) in bin/
#   drafton_static_library      a static part compiled once and linked where needed (host parts,
#                               helper libraries such as libs/qvb or libs/valvia/validedit)
#   drafton_layered_library     an application library in layers (model, forms, frame by default),
#                               its .dtw, the model-only test program and the check of its includes
#   drafton_application_library the .dtw plug-in in libs/<Name>/, with its data/ beside it
#   drafton_outside_component   a stand-in for an outside component in outside/<Name>/ (or the folder
#                               given)
#   drafton_host_module         a module of the host that plug-ins load by its file name, in bin/
#   drafton_program             a program in bin/ (the drafton command, programs/<deliverable>)
#   drafton_test                a GoogleTest program registered with CTest
#   drafton_script_test         a session script run through `drafton run --strict` as a test
#   drafton_reopen_test         a drawing saved by one such run and reopened by a second
#   drafton_benchmark           a Google Benchmark program (bench preset)
#   drafton_fuzzer              a libFuzzer harness of one reader with its seed corpus (fuzz preset)
#   drafton_install_data        a data folder copied into the install tree with the target it serves

# Globs the C++ sources below DIR (relative to the current source folder); fails when there are none.
function(drafton_glob_sources var dir)
  cmake_parse_arguments(G "RECURSE" "PATTERN" "EXCLUDE" ${ARGN})
  if(NOT G_PATTERN)
    set(G_PATTERN "*.cpp")
  endif()
  get_filename_component(dir ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT IS_DIRECTORY ${dir})
    message(FATAL_ERROR "${dir}: no such folder")
  endif()
  if(G_RECURSE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/${G_PATTERN})
  else()
    file(GLOB found CONFIGURE_DEPENDS ${dir}/${G_PATTERN})
  endif()
  foreach(ex IN LISTS G_EXCLUDE)
    get_filename_component(ex ${ex} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT EXISTS ${ex})
      message(FATAL_ERROR "${ex}: excluded from ${dir} but it does not exist")
    endif()
    list(REMOVE_ITEM found ${ex})
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${dir}: no ${G_PATTERN} sources")
  endif()
  list(SORT found)
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# Settings of every compiled target: batched compilation and, unless it is test code, the sanitizers.
function(_drafton_compile_settings target)
  cmake_parse_arguments(S "TEST_CODE" "" "" ${ARGN})
  if(DRAFTON_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${DRAFTON_UNITY_BATCH_SIZE})
  endif()
  if(NOT S_TEST_CODE)
    target_compile_options(${target} PRIVATE ${DRAFTON_SANITIZER_FLAGS})
  endif()
endfunction()

# Settings of every program: the leak checker's suppressions, for runs outside CTest too.
function(_drafton_program_settings target)
  if(TARGET drafton_lsan)
    target_link_libraries(${target} PRIVATE drafton_lsan)
  endif()
endfunction()

# drafton_install_data(<target> <dir> <dest>): copies a data folder (relative to the current source
# folder) into DEST at every build, before TARGET is built.
function(drafton_install_data target dir dest)
  get_filename_component(dir ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT IS_DIRECTORY ${dir})
    message(FATAL_ERROR "${target}: data folder ${dir} does not exist")
  endif()
  add_custom_target(${target}_data ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${dir} ${dest}
    COMMENT "Installing data of ${target}")
  add_dependencies(${target} ${target}_data)
endfunction()

# drafton_shared_library(<name> ALIAS <ns::name> SOURCES ... [INCLUDE dirs] [LIBS public...]
#                        [PRIVATE_LIBS ...]): a shared library in bin/; the INCLUDE folders are public.
function(drafton_shared_library name)
  cmake_parse_arguments(L "" "ALIAS" "SOURCES;INCLUDE;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${L_SOURCES})
  if(L_ALIAS)
    add_library(${L_ALIAS} ALIAS ${name})
  endif()
  _drafton_compile_settings(${name})
  target_include_directories(${name} PUBLIC ${L_INCLUDE})
  target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE ${L_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${DRAFTON_BIN})
endfunction()

# drafton_static_library(<name> [ALIAS <ns::name>] SOURCES ... [INCLUDE public dirs]
#                        [PRIVATE_INCLUDE dirs] [LIBS public...] [PRIVATE_LIBS ...]):
# compiled once, linked into every shared object, plug-in or test that needs it (each shared object
# keeps its own copy of the globals, as the design asks).
function(drafton_static_library name)
  cmake_parse_arguments(L "" "ALIAS" "SOURCES;INCLUDE;PRIVATE_INCLUDE;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  if(L_ALIAS)
    add_library(${L_ALIAS} ALIAS ${name})
  endif()
  _drafton_compile_settings(${name})
  target_include_directories(${name} PUBLIC ${L_INCLUDE} PRIVATE ${L_PRIVATE_INCLUDE})
  target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE ${L_PRIVATE_LIBS})
endfunction()

# drafton_layered_library(<Name> PREFIX <prefix> [LAYERS model forms frame] [INCLUDE dirs]
#     <LAYER> folders... [<LAYER>_LIBS ...]   for each layer, lowest first (MODEL, FORMS, FRAME, ...)
#     [ENTRY files...] [WHOLE_ARCHIVE] [SHARED_OBJECT] [FILE word] [DIRECTORY dir] [DATA dir]
#     [EXCLUDE files...] [NO_HOST]
#     [MODEL_TESTS dir [MODEL_TEST_LIBS ...] [MODEL_TEST_INCLUDE ...] [MODEL_TEST_DEPENDS ...]
#      [MODEL_TEST_DEFINITIONS ...]]):
# an application library as static layers <prefix>_<layer>, each of every source below its folders and
# linking the layer below it (the lowest links the host, unless NO_HOST, and its LIBS); INCLUDE (src/
# by default) is the lowest layer's public include folder. The ENTRY files (the exports, the object
# that fills the model's hooks at load) go into the .dtw alone, which links the top layer; without
# ENTRY no plug-in is made (a helper library, or one entry built several times: the caller makes its
# products on <prefix>_<top layer>). EXCLUDE leaves other files out of the layers; SHARED_OBJECT makes
# the .dtw a linkable <Name>.dll (drafton_application_library); DIRECTORY makes it a module another
# library loads from that folder (drafton_outside_component, FILE then its whole file name). A layer's
# folder may hold headers alone (a public include folder), the layer not.
# MODEL_TESTS is the model-only test program <prefix>_model_tests: it links the lowest
# layer alone, which proves the model builds and runs without any dialog. The test <prefix>.layers
# fails when a file of one layer includes a header of a layer above it.
function(drafton_layered_library name)
  # The layers' names (lower case, after LAYERS) make the keywords of their folders and libraries.
  set(_L_LAYERS)
  set(in_layers FALSE)
  foreach(arg IN LISTS ARGN)
    if(arg STREQUAL "LAYERS")
      set(in_layers TRUE)
    elseif(in_layers AND arg MATCHES "^[a-z0-9_]+$")
      list(APPEND _L_LAYERS ${arg})
    else()
      set(in_layers FALSE)
    endif()
  endforeach()
  if(NOT _L_LAYERS)
    set(_L_LAYERS model forms frame)
  endif()
  set(layer_keys)
  foreach(layer IN LISTS _L_LAYERS)
    string(TOUPPER ${layer} key)
    list(APPEND layer_keys ${key} ${key}_LIBS)
  endforeach()
  cmake_parse_arguments(L "WHOLE_ARCHIVE;SHARED_OBJECT;NO_HOST" "PREFIX;FILE;DIRECTORY;DATA;MODEL_TESTS"
    "LAYERS;INCLUDE;ENTRY;EXCLUDE;${layer_keys};MODEL_TEST_LIBS;MODEL_TEST_INCLUDE;MODEL_TEST_DEPENDS;MODEL_TEST_DEFINITIONS"
    ${ARGN})
  if(NOT L_PREFIX)
    message(FATAL_ERROR "${name}: drafton_layered_library needs PREFIX")
  endif()
  if(NOT L_INCLUDE)
    set(L_INCLUDE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  endif()
  set(left_out)
  foreach(file IN LISTS L_ENTRY L_EXCLUDE)
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND left_out ${file})
  endforeach()
  set(below)
  set(lowest)
  set(check_args)
  foreach(layer IN LISTS _L_LAYERS)
    string(TOUPPER ${layer} key)
    if(NOT L_${key})
      message(FATAL_ERROR "${name}: layer ${layer} names no folder")
    endif()
    set(sources)
    set(folders)
    # A folder may hold headers alone (a public include folder of the layer); the layer needs sources.
    foreach(dir IN LISTS L_${key})
      get_filename_component(dir ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      if(NOT IS_DIRECTORY ${dir})
        message(FATAL_ERROR "${name}: ${dir}: no such folder")
      endif()
      list(APPEND folders ${dir})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
      list(SORT found)
      foreach(ex IN LISTS left_out)
        list(REMOVE_ITEM found ${ex})
      endforeach()
      list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
      message(FATAL_ERROR "${name}: layer ${layer} has no sources")
    endif()
    if(NOT below)
      set(host drafton::host)
      if(L_NO_HOST)
        set(host)
      endif()
      drafton_static_library(${L_PREFIX}_${layer} SOURCES ${sources} INCLUDE ${L_INCLUDE}
        LIBS ${host} ${L_${key}_LIBS})
      set(lowest ${L_PREFIX}_${layer})
    else()
      drafton_static_library(${L_PREFIX}_${layer} SOURCES ${sources} LIBS ${below} ${L_${key}_LIBS})
    endif()
    set(below ${L_PREFIX}_${layer})
    list(JOIN folders "|" folders)
    list(APPEND check_args "${layer}=${folders}")
  endforeach()

  set(top ${below})
  if(NOT L_ENTRY)
    # No entry: the caller makes the products from the layers (a helper library, one entry built
    # several times).
  elseif(L_WHOLE_ARCHIVE)
    set(top "$<LINK_LIBRARY:WHOLE_ARCHIVE,${below}>")
  endif()
  set(plugin_args)
  if(L_SHARED_OBJECT)
    list(APPEND plugin_args SHARED_OBJECT)
  endif()
  if(L_FILE)
    list(APPEND plugin_args FILE ${L_FILE})
  endif()
  if(L_DATA)
    list(APPEND plugin_args DATA ${L_DATA})
  endif()
  if(NOT L_ENTRY)
  elseif(L_DIRECTORY)
    list(REMOVE_ITEM plugin_args SHARED_OBJECT)
    drafton_outside_component(${name} SOURCES ${L_ENTRY} LIBS ${top} drafton::host DIRECTORY ${L_DIRECTORY}
      ${plugin_args})
  else()
    drafton_application_library(${name} SOURCES ${L_ENTRY} LIBS ${top} ${plugin_args})
  endif()

  if(L_MODEL_TESTS)
    drafton_test(${L_PREFIX}_model_tests DIR ${L_MODEL_TESTS} INCLUDE ${L_MODEL_TEST_INCLUDE}
      LIBS ${lowest} drafton::testing ${L_MODEL_TEST_LIBS} DEPENDS ${L_MODEL_TEST_DEPENDS}
      DEFINITIONS ${L_MODEL_TEST_DEFINITIONS})
  endif()
  # Every layer above the lowest counts as forms for the other libraries' models.
  set(uppers ${_L_LAYERS})
  list(REMOVE_AT uppers 0)
  foreach(layer IN LISTS uppers)
    drafton_dialog_kit(${L_PREFIX}_${layer})
  endforeach()
  _drafton_record_model_links(${lowest})
  if(DRAFTON_BUILD_TESTS)
    string(REPLACE ";" "," check_args "${check_args}")
    string(REPLACE ";" "|" roots "${L_INCLUDE}")
    add_test(NAME ${L_PREFIX}.layers COMMAND ${CMAKE_COMMAND} "-DLAYERS=${check_args}" "-DROOTS=${roots}"
      "-DLINKS=${DRAFTON_LAYER_LINKS}/${lowest}.links" "-DKITS=${DRAFTON_LAYER_LINKS}/dialog_kits"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
  endif()
endfunction()

# drafton_dialog_kit(<target>): marks a dialog kit (a library's forms, a kit of controls or dialogs):
# the layers check fails when a model links one, directly or through anything it links.
function(drafton_dialog_kit target)
  set_property(GLOBAL APPEND PROPERTY DRAFTON_DIALOG_KITS ${target})
endfunction()

# What a model links is read from CMake's own graph once every target exists: the end of the
# configure writes, per model, each target it links with the chain that brings it in, and the list of
# dialog kits; the test <prefix>.layers compares the two.
set(DRAFTON_LAYER_LINKS ${CMAKE_BINARY_DIR}/layer_links)
function(_drafton_record_model_links model)
  get_property(models GLOBAL PROPERTY DRAFTON_LAYER_MODELS)
  if(NOT models)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _drafton_write_layer_links)
  endif()
  set_property(GLOBAL APPEND PROPERTY DRAFTON_LAYER_MODELS ${model})
endfunction()

# The real target behind a link item, or nothing for a flag, a file or a generator expression that
# names no target. $<LINK_ONLY:x> and $<LINK_LIBRARY:feature,x> still link x.
function(_drafton_link_target item out)
  set(name ${item})
  if(name MATCHES "^\\$<LINK_ONLY:(.+)>$")
    set(name ${CMAKE_MATCH_1})
  endif()
  if(name MATCHES "^\\$<LINK_LIBRARY:[^,]+,(.+)>$")
    set(name ${CMAKE_MATCH_1})
  endif()
  set(target)
  if(name MATCHES "^[A-Za-z0-9_.+:-]+$" AND TARGET ${name})
    get_target_property(aliased ${name} ALIASED_TARGET)
    if(aliased)
      set(name ${aliased})
    endif()
    set(target ${name})
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# A static library brings in all it links; a shared object, a module or an interface only what it
# links publicly (a shared object's forms stay inside it).
function(_drafton_links_of target out)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  set(items)
  if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
    get_target_property(items ${target} LINK_LIBRARIES)
  elseif(NOT type STREQUAL "EXECUTABLE")
    get_target_property(items ${target} INTERFACE_LINK_LIBRARIES)
  endif()
  if(NOT items)
    set(items)
  endif()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

function(_drafton_write_layer_links)
  get_property(models GLOBAL PROPERTY DRAFTON_LAYER_MODELS)
  get_property(kits GLOBAL PROPERTY DRAFTON_DIALOG_KITS)
  list(REMOVE_DUPLICATES kits)
  list(JOIN kits "\n" text)
  file(WRITE ${DRAFTON_LAYER_LINKS}/dialog_kits "${text}\n")
  foreach(model IN LISTS models)
    set(seen ${model})
    set(queue ${model})
    set(chain_${model} ${model})
    set(lines)
    while(queue)
      list(POP_FRONT queue target)
      _drafton_links_of(${target} items)
      foreach(item IN LISTS items)
        _drafton_link_target("${item}" linked)
        if(linked AND NOT linked IN_LIST seen)
          list(APPEND seen ${linked})
          list(APPEND queue ${linked})
          set(chain_${linked} "${chain_${target}} -> ${linked}")
          list(APPEND lines "${linked}=${chain_${linked}}")
        endif()
      endforeach()
    endwhile()
    list(JOIN lines "\n" text)
    file(WRITE ${DRAFTON_LAYER_LINKS}/${model}.links "${text}\n")
  endforeach()
endfunction()

# drafton_application_library(<Name> SOURCES ... [INCLUDE private dirs] [LIBS ...] [DEFINITIONS ...]
#                             [DATA dir] [FILE word] [SHARED_OBJECT]): <root>/libs/<Name>/<Name>.dtw (or
# <word>.dtw), with the DATA folder's contents copied beside it. SHARED_OBJECT makes <Name>.dll, a
# shared library other libraries link against at load time that is also an application library.
function(drafton_application_library name)
  cmake_parse_arguments(L "SHARED_OBJECT" "DATA;FILE" "SOURCES;INCLUDE;LIBS;DEFINITIONS" ${ARGN})
  if(NOT L_FILE)
    set(L_FILE ${name})
  endif()
  if(L_SHARED_OBJECT)
    add_library(${name} SHARED ${L_SOURCES})
  else()
    add_library(${name} MODULE ${L_SOURCES})
  endif()
  _drafton_compile_settings(${name})
  target_include_directories(${name} PRIVATE ${L_INCLUDE})
  target_link_libraries(${name} PRIVATE drafton::host ${L_LIBS})
  target_compile_definitions(${name} PRIVATE ${L_DEFINITIONS})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".dtw" OUTPUT_NAME ${L_FILE}
    LIBRARY_OUTPUT_DIRECTORY ${DRAFTON_LIBS}/${name})
  if(L_SHARED_OBJECT)
    set_target_properties(${name} PROPERTIES SUFFIX ".dll" CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  if(L_DATA)
    drafton_install_data(${name} ${L_DATA} ${DRAFTON_LIBS}/${name})
  endif()
endfunction()

# drafton_outside_component(<Name> SOURCES ... [LIBS ...] [DEFINITIONS ...] [DATA dir] [FILE name]
#                           [DIRECTORY dir]): a plug-in module in <root>/outside/<Name>/ (or DIRECTORY)
# with its data beside it; FILE is its file name when it is not <Name>.so.
function(drafton_outside_component name)
  cmake_parse_arguments(L "" "DATA;FILE;DIRECTORY" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
  if(NOT L_DIRECTORY)
    set(L_DIRECTORY ${DRAFTON_ROOT}/outside/${name})
  endif()
  add_library(${name} MODULE ${L_SOURCES})
  _drafton_compile_settings(${name})
  target_link_libraries(${name} PRIVATE ${L_LIBS})
  target_compile_definitions(${name} PRIVATE ${L_DEFINITIONS})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${L_DIRECTORY})
  if(L_FILE)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${L_FILE} SUFFIX "")
  endif()
  if(L_DATA)
    drafton_install_data(${name} ${L_DATA} ${L_DIRECTORY})
  endif()
endfunction()

# drafton_host_module(<target> FILE name SOURCES ... [LIBS ...] [DIRECTORY dir]): a module of the host in
# bin/ (or DIRECTORY, for a test's stand-in) under the exact file name given (the automation module
# "dtAPI5.dll").
function(drafton_host_module name)
  cmake_parse_arguments(L "" "FILE;DIRECTORY" "SOURCES;LIBS" ${ARGN})
  if(NOT L_DIRECTORY)
    set(L_DIRECTORY ${DRAFTON_BIN})
  endif()
  add_library(${name} MODULE ${L_SOURCES})
  _drafton_compile_settings(${name})
  target_link_libraries(${name} PRIVATE ${L_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${L_FILE} SUFFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${L_DIRECTORY})
endfunction()

# drafton_program(<target> [OUTPUT_NAME name] [OUTPUT_DIRECTORY dir] SOURCES ... [LIBS ...] [DATA dir]):
# a program in bin/ (or the folder given, with the DATA folder's contents beside it) that finds the
# host's shared libraries in bin/.
function(drafton_program name)
  cmake_parse_arguments(P "" "OUTPUT_NAME;OUTPUT_DIRECTORY;DATA" "SOURCES;LIBS" ${ARGN})
  if(NOT P_OUTPUT_NAME)
    set(P_OUTPUT_NAME ${name})
  endif()
  if(NOT P_OUTPUT_DIRECTORY)
    set(P_OUTPUT_DIRECTORY ${DRAFTON_BIN})
  endif()
  file(RELATIVE_PATH to_bin ${P_OUTPUT_DIRECTORY} ${DRAFTON_BIN})
  add_executable(${name} ${P_SOURCES})
  _drafton_compile_settings(${name})
  _drafton_program_settings(${name})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${P_OUTPUT_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${P_OUTPUT_DIRECTORY} BUILD_RPATH "$ORIGIN/${to_bin}")
  if(P_DATA)
    drafton_install_data(${name} ${P_DATA} ${P_OUTPUT_DIRECTORY})
  endif()
endfunction()

# drafton_test(<name> [SOURCES ...] [DIR tests] [INCLUDE private dirs] [LIBS ...] [DEPENDS targets...]
#              [DEFINITIONS ...] [WORKING_DIRECTORY dir]): a GoogleTest program of every *_test.cpp
# below DIR (or the SOURCES given), registered with CTest case by case, or as one test when
# DRAFTON_TEST_EACH_CASE is off. DEPENDS names what a run needs built first (the plug-ins it loads,
# the programs it starts).
function(drafton_test name)
  if(NOT DRAFTON_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR;WORKING_DIRECTORY;FIXTURES_REQUIRED" "SOURCES;INCLUDE;LIBS;DEPENDS;DEFINITIONS" ${ARGN})
  if(NOT T_SOURCES)
    if(NOT T_DIR)
      set(T_DIR tests)
    endif()
    drafton_glob_sources(T_SOURCES ${T_DIR} RECURSE PATTERN "*_test.cpp")
  endif()
  add_executable(${name} ${T_SOURCES})
  _drafton_compile_settings(${name} TEST_CODE)
  _drafton_program_settings(${name})
  target_include_directories(${name} PRIVATE ${T_INCLUDE})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE ${T_DEFINITIONS})
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(environment "DRAFTON_ROOT=${DRAFTON_ROOT}")
  # A walk of many runs (the ventilation round trip) starts the road's drafton where the tree names one.
  if(DRAFTON_ROAD_ROOT)
    string(APPEND environment ";DRAFTON_WALK_ROOT=${DRAFTON_ROAD_ROOT}")
  endif()
  # Tests that read what other tests leave (FIXTURES_REQUIRED: the fixture's name) run after them.
  set(fixture)
  if(T_FIXTURES_REQUIRED)
    set(fixture FIXTURES_REQUIRED ${T_FIXTURES_REQUIRED})
  endif()
  if(DRAFTON_TEST_EACH_CASE)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
      PROPERTIES ENVIRONMENT "${environment}" ${fixture} DISCOVERY_TIMEOUT 60)
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" ${fixture})
  endif()
endfunction()

# drafton_benchmark(<name> SOURCES ... [LIBS ...] [DEPENDS targets...]): a benchmark program; it finds
# the build's host root through DRAFTON_ROOT_DEFAULT unless DRAFTON_ROOT is set.
function(drafton_benchmark name)
  if(NOT DRAFTON_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  _drafton_compile_settings(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE DRAFTON_ROOT_DEFAULT="${DRAFTON_ROOT}")
  if(B_DEPENDS)
    add_dependencies(${name} ${B_DEPENDS})
  endif()
endfunction()

# Adds every folder below the current one; each must have a CMakeLists.txt (deliverables come and go by
# folder, and a folder the build would skip is a mistake).
function(drafton_add_subdirectories)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir IN LISTS entries)
    if(IS_DIRECTORY ${dir})
      if(NOT EXISTS ${dir}/CMakeLists.txt)
        message(FATAL_ERROR "${dir} has no CMakeLists.txt")
      endif()
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# drafton_script_test(<name> SCRIPT file [EXPECT_ERROR text] [FIXTURES_SETUP fixture]): runs a session
# script through `drafton run --strict` into a clean folder of its own under the build's test area
# (runs/<name>); the run must succeed, or fail and say the text. Tests requiring the fixture read
# what the run left.
function(drafton_script_test name)
  if(NOT DRAFTON_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(R "" "SCRIPT;EXPECT_ERROR;FIXTURES_SETUP" "" ${ARGN})
  if(NOT EXISTS ${R_SCRIPT})
    message(FATAL_ERROR "${name}: no script ${R_SCRIPT}")
  endif()
  set(args -DDRAFTON=$<TARGET_FILE:drafton_tool> -DSCRIPT=${R_SCRIPT}
    -DOUT=${CMAKE_CURRENT_BINARY_DIR}/runs/${name})
  if(DEFINED R_EXPECT_ERROR)
    list(APPEND args "-DEXPECT_ERROR=${R_EXPECT_ERROR}")
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${PROJECT_SOURCE_DIR}/cmake/run_script_test.cmake)
  if(R_FIXTURES_SETUP)
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${R_FIXTURES_SETUP})
  endif()
endfunction()

# drafton_reopen_test(<name> FIRST script SECOND script [MOVED] [FIXTURES_SETUP fixture]): a drawing
# saved by one `drafton run --strict` and opened, changed and saved again by a second one in the same
# folder (runs/<name>), as a person reopening it would, with a copy of the first run's settings at
# another path (both named relative to that folder); MOVED runs each on a copy of the installation
# at another path. Tests requiring the fixture read both documents.
function(drafton_reopen_test name)
  if(NOT DRAFTON_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(R "MOVED" "FIRST;SECOND;FIXTURES_SETUP" "" ${ARGN})
  foreach(script ${R_FIRST} ${R_SECOND})
    if(NOT EXISTS ${script})
      message(FATAL_ERROR "${name}: no script ${script}")
    endif()
  endforeach()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DDRAFTON=$<TARGET_FILE:drafton_tool> -DFIRST=${R_FIRST}
    -DSECOND=${R_SECOND} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/runs/${name} -DMOVED=${R_MOVED}
    -P ${PROJECT_SOURCE_DIR}/cmake/run_reopen_test.cmake)
  if(R_FIXTURES_SETUP)
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${R_FIXTURES_SETUP})
  endif()
endfunction()

# drafton_fuzzer(<name> SOURCES ... [LIBS ...] [DEPENDS targets...] CORPUS dir): a libFuzzer harness of
# one reader, fuzzers/fuzz_<name>, part of the `fuzzers` target. Each is a CTest test labelled "fuzz"
# that runs it for DRAFTON_FUZZ_SECONDS on its seed corpus; new inputs go to a scratch folder of the
# build, never into the corpus in the sources. DEPENDS names what a run needs installed first.
function(drafton_fuzzer name)
  if(NOT DRAFTON_BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT IS_DIRECTORY ${F_CORPUS})
    message(FATAL_ERROR "fuzz_${name}: corpus ${F_CORPUS} does not exist")
  endif()
  add_executable(fuzz_${name} ${F_SOURCES})
  _drafton_compile_settings(fuzz_${name})
  _drafton_program_settings(fuzz_${name})
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/fuzz/include)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers fuzz_${name})
  if(F_DEPENDS)
    add_dependencies(fuzz_${name} ${F_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY DRAFTON_FUZZERS "${name}=${F_CORPUS}")
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -DHARNESS=$<TARGET_FILE:fuzz_${name}> -DCORPUS=${F_CORPUS}
            -DWORK=${CMAKE_BINARY_DIR}/fuzz-work/${name} -DSECONDS=${DRAFTON_FUZZ_SECONDS}
            -P ${PROJECT_SOURCE_DIR}/cmake/run_fuzzer.cmake)
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz ENVIRONMENT "DRAFTON_ROOT=${DRAFTON_ROOT}")
endfunction()

# Writes the list of harnesses and their corpora for scripts/fuzz (the long runs); called once, last.
function(drafton_write_fuzzer_list)
  if(NOT DRAFTON_BUILD_FUZZERS)
    return()
  endif()
  get_property(list GLOBAL PROPERTY DRAFTON_FUZZERS)
  list(JOIN list "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/list.txt "${text}\n")
endfunction()

# drafton_check_include_roots(): the test structure.include_roots fails when a compiled target could
# reach a header under two of its include folders (cmake/check_include_roots.cmake). Called once, after
# every target is made; each target's folders, those of what it links included, are written at
# generation.
function(drafton_check_include_roots)
  if(NOT DRAFTON_BUILD_TESTS)
    return()
  endif()
  set(list_dir ${CMAKE_BINARY_DIR}/include_roots)
  file(REMOVE_RECURSE ${list_dir})
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        file(GENERATE OUTPUT ${list_dir}/${target}.txt
          CONTENT "$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\n>\n")
      endif()
    endforeach()
  endwhile()
  add_test(NAME structure.include_roots COMMAND ${CMAKE_COMMAND} -DLISTS=${list_dir} -DSOURCE=${PROJECT_SOURCE_DIR}
    -P ${PROJECT_SOURCE_DIR}/cmake/check_include_roots.cmake)
endfunction()
