# The README's benchmark tables come from scripts/bench-rounds.sh: its summary
# of two hand-made sets must give the lowest and highest of every figure, and a
# set it cannot read must stop it with one line.
set(script ${SOURCE}/scripts/bench-rounds.sh)
set(sets ${SOURCE}/tests/bench_rounds)

execute_process(COMMAND bash ${script} summary ${sets}/set-a ${sets}/set-b
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${sets}/expected.md expected)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "summary exited ${rc}: ${err}")
elseif(NOT out STREQUAL expected)
  message(SEND_ERROR "summary of the two sets:\n${out}\nexpected:\n${expected}")
endif()

foreach(args "summary;${sets}/no-such-set" "run;${sets}/no-such-build;${OUT}" "run" "measure")
  execute_process(COMMAND bash ${script} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(rc EQUAL 0 OR NOT count EQUAL 1 OR NOT out STREQUAL "")
    message(SEND_ERROR "bench-rounds.sh ${args}: exit ${rc}, output \"${out}\", errors \"${err}\"")
  endif()
endforeach()
if(EXISTS ${OUT})
  message(SEND_ERROR "a refused run made ${OUT}")
endif()
