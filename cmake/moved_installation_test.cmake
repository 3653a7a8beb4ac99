# A script run on a copy of the installation, then again with the settings folder that run left, by
# a copy of that installation at another path, the first copy gone (a reinstall, a second machine)
# or still there: it draws what it drew with a copy of those settings before the move, and afterwards
# nothing in the settings folder, its links included, names the first installation.
#   cmake -DDRAFTON=<program> -DSCRIPT=<script.json> -DOUT=<folder> [-DKEEP_FIRST=ON]
#         [-DGONE=<path inside the installation>] [-DEXPECT_ERROR=<text>] [-DSAVED=<pattern>]
#         -P cmake/moved_installation_test.cmake
# SAVED names the files compared before and after the move (drawings, *.hdw, unless it says otherwise).
# GONE is taken out of the second installation before its run, which must then fail and say
# EXPECT_ERROR: the library names what it cannot find instead of going on without it.
set(ENV{DRAFTON_FIXED_TIME} 1767268800)
set(first ${OUT}/first-installation)
set(second ${OUT}/second-installation)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
get_filename_component(bin ${DRAFTON} DIRECTORY)
get_filename_component(installation ${bin} DIRECTORY)
get_filename_component(name ${DRAFTON} NAME)

function(copy_installation from to)
  execute_process(COMMAND cp -al ${from} ${to} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot copy the installation ${from} to ${to}")
  endif()
endfunction()

function(run_from root out settings log)
  set(ENV{DRAFTON_ROOT} ${root})
  execute_process(COMMAND ${root}/bin/${name} run --strict --trace --out ${out} --settings ${settings} ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  file(WRITE ${OUT}/${log}.trace "${text}${err}")
  set(run_rc ${rc} PARENT_SCOPE)
  set(run_text "${text}${err}" PARENT_SCOPE)
endfunction()

copy_installation(${installation} ${first})
run_from(${first} ${OUT}/first ${OUT}/settings run-first)
if(NOT run_rc EQUAL 0)
  message(FATAL_ERROR "the first run failed (${run_rc}):\n${run_text}")
endif()
# What the kept settings give before the move: a run on a copy of them.
execute_process(COMMAND cp -a ${OUT}/settings ${OUT}/settings-before RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot copy the first run's settings folder")
endif()
run_from(${first} ${OUT}/before ${OUT}/settings-before run-before)
if(NOT run_rc EQUAL 0)
  message(FATAL_ERROR "the run before the move failed (${run_rc}):\n${run_text}")
endif()

copy_installation(${first} ${second})
if(NOT KEEP_FIRST)
  file(REMOVE_RECURSE ${first})
endif()
if(DEFINED GONE)
  file(REMOVE_RECURSE ${second}/${GONE})
endif()
run_from(${second} ${OUT}/moved ${OUT}/settings run-moved)
file(REMOVE_RECURSE ${second})
if(KEEP_FIRST)
  file(REMOVE_RECURSE ${first})
endif()

if(DEFINED EXPECT_ERROR)
  if(run_rc EQUAL 0)
    message(FATAL_ERROR "the second run succeeded; it should fail with: ${EXPECT_ERROR}\n${run_text}")
  endif()
  string(FIND "${run_text}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the second run failed (${run_rc}) without saying: ${EXPECT_ERROR}\n${run_text}")
  endif()
  return()
endif()
if(NOT run_rc EQUAL 0)
  message(FATAL_ERROR "the second run, on the moved installation, failed (${run_rc}):\n${run_text}")
endif()

# The same drawings before and after the move.
if(NOT DEFINED SAVED)
  set(SAVED *.hdw)
endif()
file(GLOB drawings RELATIVE ${OUT}/before ${OUT}/before/${SAVED})
if(NOT drawings)
  message(FATAL_ERROR "the run before the move saved no drawing")
endif()
foreach(drawing ${drawings})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/before/${drawing} ${OUT}/moved/${drawing}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${drawing} of the moved installation's run differs from the one before the move")
  endif()
endforeach()

# The settings folder names the first installation nowhere: no file holds its path, no link leads there.
file(GLOB_RECURSE kept LIST_DIRECTORIES false ${OUT}/settings/*)
foreach(file ${kept})
  if(IS_SYMLINK ${file})
    file(READ_SYMLINK ${file} target)
    string(FIND "${target}" "${first}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the settings folder's ${file} leads into the first installation: ${target}")
    endif()
  else()
    file(STRINGS ${file} naming REGEX "first-installation")
    if(naming)
      message(FATAL_ERROR "the settings folder's ${file} names the first installation: ${naming}")
    endif()
  endif()
endforeach()
