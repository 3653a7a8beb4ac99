# Build settings every target shares: warnings, sanitizers, batched compilation and the compiler cache.

option(DRAFTON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DRAFTON_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
option(DRAFTON_BUILD_TESTS "Build the tests" ON)
option(DRAFTON_BUILD_BENCHMARKS "Build the benchmarks" OFF)
option(DRAFTON_BUILD_FUZZERS "Build the libFuzzer harnesses of the readers (clang)" OFF)
set(DRAFTON_FUZZ_SECONDS 2 CACHE STRING "Seconds each harness runs under CTest")
option(DRAFTON_TEST_EACH_CASE
  "Register every test case with CTest (OFF: one CTest test per test program, far fewer process starts)" ON)
option(DRAFTON_UNITY_BUILD "Compile each target's sources in batches (unity build)" ON)
set(DRAFTON_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per unity batch")
option(DRAFTON_USE_CCACHE "Use ccache when the machine has it" ON)

add_compile_options(-Wall -Wextra)
# GCC 12 misreads std::string concatenation inlined at -O2 as overlapping copies (its bug 105651) and
# warns in every optimised build; overlapping copies are still caught at run time by AddressSanitizer.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(DRAFTON_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
if(DRAFTON_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz harnesses need clang (libFuzzer); configure with CMAKE_CXX_COMPILER=clang++")
endif()

# Sanitizers instrument the code under test (every target the helpers make, except the test programs'
# own sources, which only link the runtimes: instrumenting the test framework's expansions cost more
# than half of the test build). Every link carries the runtimes.
# float-cast-overflow is not part of GCC's "undefined": a read value cast to an integer must be caught.
# With the harnesses every target gets the fuzzer's coverage too; only the harnesses link its main, and
# a test program takes the coverage calls in the sanitizer runtime's weak hooks.
set(DRAFTON_SANITIZER_FLAGS "")
if(DRAFTON_SANITIZE OR DRAFTON_BUILD_FUZZERS)
  set(DRAFTON_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow)
  # Plug-in entries are found by name and called through the protocol's pointer types (an out
  # parameter as void**, whatever interface the entry declares): clang's function check calls that a
  # fault.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND DRAFTON_SANITIZER_FLAGS -fno-sanitize=function)
  endif()
  if(DRAFTON_BUILD_FUZZERS)
    list(APPEND DRAFTON_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(-fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The compiler cache is used when present and never required; a launcher given on the command line wins.
if(DRAFTON_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(DRAFTON_CCACHE_PROGRAM ccache)
  if(DRAFTON_CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${DRAFTON_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${DRAFTON_CCACHE_PROGRAM})
  endif()
endif()

# The leak checker's suppressions: one list (cmake/lsan.supp), compiled into every program we build so
# that a program run outside CTest (a test starting `drafton`, a person at the shell) uses it too.
if(DRAFTON_SANITIZE OR DRAFTON_BUILD_FUZZERS)
  set(lsan_list ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lsan_list})
  file(STRINGS ${lsan_list} lsan_lines REGEX "^[^#]")
  set(DRAFTON_LSAN_SUPPRESSIONS "")
  foreach(line IN LISTS lsan_lines)
    string(STRIP "${line}" line)
    if(line)
      string(APPEND DRAFTON_LSAN_SUPPRESSIONS "${line}\\n")
    endif()
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp.in
    ${CMAKE_BINARY_DIR}/generated/lsan_suppressions.cpp @ONLY)
  add_library(drafton_lsan OBJECT ${CMAKE_BINARY_DIR}/generated/lsan_suppressions.cpp)
endif()
