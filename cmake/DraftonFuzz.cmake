# drafton_fuzzer(NAME SOURCES ... [LIBS ...] CORPUS dir): a libFuzzer harness of one reader (fuzz preset).
# Each is a CTest test labelled "fuzz" that runs it for DRAFTON_FUZZ_SECONDS on its seed corpus; new
# inputs go to a scratch folder of the build, never into the corpus in the sources.
set(DRAFTON_FUZZ_SECONDS 2 CACHE STRING "Seconds each harness runs under CTest")

function(drafton_fuzzer name)
  if(NOT DRAFTON_BUILD_FUZZERS)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${F_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/platform/fuzz)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  set_property(GLOBAL APPEND PROPERTY DRAFTON_FUZZERS "${name}=${F_CORPUS}")
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -DHARNESS=$<TARGET_FILE:fuzz_${name}> -DCORPUS=${F_CORPUS}
            -DWORK=${CMAKE_BINARY_DIR}/fuzz-work/${name} -DSECONDS=${DRAFTON_FUZZ_SECONDS}
            -P ${PROJECT_SOURCE_DIR}/cmake/run_fuzzer.cmake)
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz
    ENVIRONMENT "DRAFTON_ROOT=${DRAFTON_ROOT};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
endfunction()

# Writes the list of harnesses and their corpora for scripts/fuzz (the long runs).
function(drafton_write_fuzzer_list)
  if(NOT DRAFTON_BUILD_FUZZERS)
    return()
  endif()
  get_property(list GLOBAL PROPERTY DRAFTON_FUZZERS)
  list(JOIN list "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/list.txt "${text}\n")
endfunction()
