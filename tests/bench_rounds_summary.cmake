# The README's benchmark tables come from scripts/bench-rounds.sh: its summary
# of two hand-made sets must give the lowest and highest of every figure, a set
# it cannot read must stop it with one line, and so must a failing bench.
file(REMOVE_RECURSE ${OUT})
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

# A set in which a bench fails is refused, not summarised as fewer rounds.
file(WRITE ${OUT}/failing/bench/battle_bench "#!/bin/sh\nexit 1\n")
file(CHMOD ${OUT}/failing/bench/battle_bench PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{WINDOW_RUNS} 0)
execute_process(COMMAND bash ${script} run ${OUT}/failing ${OUT}/failed-set 0,0,0,0
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "^bench-rounds: a bench failed[^\n]*\n$")
  message(SEND_ERROR "a set with a failing bench: exit ${rc}, output \"${out}\", errors \"${err}\"")
endif()
