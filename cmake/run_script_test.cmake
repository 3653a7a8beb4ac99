# Runs a session script through `drafton run --strict` from a clean output folder.
#   cmake -DDRAFTON=<program> -DSCRIPT=<script.json> -DOUT=<folder> [-DEXPECT_ERROR=<text>] -P cmake/run_script_test.cmake
# Without EXPECT_ERROR the run must succeed; with it, it must fail and say the text. The run's trace
# is kept beside the folder (<folder>.trace) for the tests that read what the runs showed.
# The time is fixed, so that a run writes the same files every time (scripts/compare-optimised).
set(ENV{DRAFTON_FIXED_TIME} 1767268800)
file(REMOVE_RECURSE ${OUT} ${OUT}.trace)
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${DRAFTON} run --strict --trace --out ${OUT} ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${OUT}.trace "${out}${err}")
if(DEFINED EXPECT_ERROR)
  if(rc EQUAL 0)
    message(FATAL_ERROR "the run succeeded; it should fail with: ${EXPECT_ERROR}\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the run failed (${rc}) without saying: ${EXPECT_ERROR}\n${out}${err}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "drafton run failed (${rc}):\n${out}${err}")
endif()
