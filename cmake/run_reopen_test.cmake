# Runs a drawing through two sessions as a person reopening it would: FIRST saves it into a clean
# output folder, then SECOND, copied beside it, opens it in a new run there and saves it again. Both
# run from the output folder, which they name relative to it (as a person in a shell does), and the
# second takes a copy of the first one's settings at another path: another user with the same
# settings edits the drawing.
#   cmake -DDRAFTON=<program> -DFIRST=<script.json> -DSECOND=<script.json> -DOUT=<folder> [-DMOVED=ON]
#         -P cmake/run_reopen_test.cmake
# With MOVED each run uses a copy of the installation of its own (hard links, under the output folder's
# name), and the first copy is gone before the second run: the drawing opens on another installation.
# The time is fixed, as for the example runs.
set(ENV{DRAFTON_FIXED_TIME} 1767268800)
file(REMOVE_RECURSE ${OUT} ${OUT}.first-installation ${OUT}.second-installation)
file(MAKE_DIRECTORY ${OUT})
get_filename_component(bin ${DRAFTON} DIRECTORY)
get_filename_component(installation ${bin} DIRECTORY)

function(run_in copy script log settings)
  set(program ${DRAFTON})
  if(copy)
    execute_process(COMMAND cp -al ${installation} ${copy} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot copy the installation to ${copy}")
    endif()
    set(ENV{DRAFTON_ROOT} ${copy})
    set(program ${copy}/bin/drafton)
  endif()
  execute_process(COMMAND ${program} run --strict --out . --settings ${settings} ${script}
    WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE ${OUT}.${log}.trace "${out}${err}")
  if(copy)
    file(REMOVE_RECURSE ${copy})
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "drafton run ${script} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

set(first_copy)
set(second_copy)
if(MOVED)
  set(first_copy ${OUT}.first-installation)
  set(second_copy ${OUT}.second-installation)
endif()
run_in("${first_copy}" ${FIRST} first settings)
execute_process(COMMAND cp -a settings reopened-settings WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot copy the first run's settings folder")
endif()
get_filename_component(second_name ${SECOND} NAME)
file(COPY ${SECOND} DESTINATION ${OUT})
run_in("${second_copy}" ${second_name} second reopened-settings)
