# drafton_test(NAME SOURCES... LIBS ...): a GoogleTest executable registered with CTest.
function(drafton_test name)
  if(NOT DRAFTON_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
    PROPERTIES ENVIRONMENT "DRAFTON_ROOT=${DRAFTON_ROOT};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp"
    DISCOVERY_TIMEOUT 60)
endfunction()

# drafton_application_library(NAME SOURCES ... [LIBS ...] [DATA dir]):
# builds NAME.dtw into <root>/libs/NAME/ with its data/ copied beside it.
function(drafton_application_library name)
  cmake_parse_arguments(L "" "DATA" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${L_SOURCES})
  target_link_libraries(${name} PRIVATE drafton::host ${L_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ".dtw" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${DRAFTON_LIBS}/${name})
  if(L_DATA AND EXISTS ${L_DATA})
    add_custom_target(${name}_data ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${L_DATA} ${DRAFTON_LIBS}/${name}
      COMMENT "Installing data of ${name}")
    add_dependencies(${name} ${name}_data)
  endif()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt (deliverables come and go by folder).
function(drafton_add_subdirectories)
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
