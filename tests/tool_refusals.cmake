# The tools of the CI checks read their numbers whole: bad arguments give the
# usage line and exit 2. The script maker writes its script whole: one it
# cannot write gives one line, exit 1 and no file.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(args "battle;7x;${OUT}/a.json" "battle;-1;${OUT}/a.json" "soak;1;x;10;${OUT}/a.json"
             "soak;1;0;10;${OUT}/a.json" "soak;1;100;0.5;${OUT}/a.json" "soak;1;100;nan;${OUT}/a.json"
             "soak;1;100;${OUT}/a.json" "replay;1;${OUT}/a.json")
  execute_process(COMMAND ${MAKER} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^usage: script_maker [^\n]*\n$")
    message(SEND_ERROR "script_maker ${args}: exit ${rc}, errors \"${err}\"")
  endif()
endforeach()
foreach(tool "TRACE_CHECK;trace_check;${OUT}/t.jsonl;20x" "TRACE_CHECK;trace_check;${OUT}/t.jsonl;20;30s"
             "PNG_CHECK;png_check;${OUT}/p.png;1280;72O" "PNG_CHECK;png_check;${OUT}/p.png;1280.5;720")
  list(POP_FRONT tool program name)
  execute_process(COMMAND ${${program}} ${tool} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^usage: ${name} [^\n]*\n$")
    message(SEND_ERROR "${name} ${tool}: exit ${rc}, errors \"${err}\"")
  endif()
endforeach()
execute_process(COMMAND ${MAKER} battle 7 ${OUT}/missing/a.json RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^script_maker: [^\n]*missing[^\n]*\n$")
  message(SEND_ERROR "an unwritable script: exit ${rc}, errors \"${err}\"")
endif()
file(GLOB left ${OUT}/* ${OUT}/.*)
if(left)
  message(SEND_ERROR "refused runs left ${left}")
endif()
execute_process(COMMAND ${MAKER} battle 7 ${OUT}/a.json RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/a.json)
  message(SEND_ERROR "script_maker battle 7: exit ${rc}, errors \"${err}\"")
endif()
