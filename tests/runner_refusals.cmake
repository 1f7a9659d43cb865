# Every bad command line and bad script gets a one-line message and a non-zero exit.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/a-directory)
file(WRITE ${OUT}/late.json [=[[{"at": 5, "key": "W"}]]=])
file(WRITE ${OUT}/negative.json [=[[{"at": -0.5, "key": "W"}]]=])
file(WRITE ${OUT}/two-actions.json [=[[{"at": 1, "key": "W", "click": "Clear Button"}]]=])
file(WRITE ${OUT}/negative-hold.json [=[[{"at": 1, "key": "W", "hold": -1}]]=])
file(WRITE ${OUT}/broken.json [=[[{"at": 1, "key": "W"]=])

set(h --headless --scene empty)
include(${CMAKE_CURRENT_LIST_DIR}/expect_refusal.cmake)
set(cases
  "--seconds nan|--seconds"
  "--seconds inf|--seconds"
  "--seconds 1e19|--seconds must lie"
  "--seconds -1|--seconds"
  "--frame-time nan|--frame-time"
  "--frame-time 0|--frame-time must lie"
  "--frame-time 1e30|--frame-time must lie"
  "--dump-at inf|--dump-at"
  "--seconds 2 --dump-at 3|--dump-at 3 lies after the end"
  "--dump|--dump needs a value"
  "--dump <empty>|--dump needs a value, not an empty one"
  "--script <empty>|--script needs a value, not an empty one"
  "--seed -3|--seed"
  "--trace-every 0 --trace t.jsonl|--trace-every"
  "--trace-tag Bot|need --trace"
  "--bogus|unknown argument"
  "--seed 1 --seed 2|--seed is given twice: it takes one value"
  "--dump a.json --dump b.json|--dump is given twice"
  "--script ${OUT}/a-directory|is a directory"
  "--script ${OUT}/missing.json|no such file"
  "--script /dev/zero|is larger than 64 MiB"
  "--seconds 2 --script ${OUT}/late.json|event 1 at 5 s comes after the end of the run at 2 s"
  "--script ${OUT}/negative.json|must not be negative"
  "--script ${OUT}/two-actions.json|two actions in one event"
  "--script ${OUT}/negative-hold.json|\"hold\" must not be negative"
  "--script ${OUT}/broken.json|broken.json"
)
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 argline)
  list(GET parts -1 expected)
  # "<empty>" stands for an empty argument, which a list cannot hold.
  string(REPLACE " <empty>" "" argline_given "${argline}")
  separate_arguments(args UNIX_COMMAND "${argline_given}")
  if(argline MATCHES "<empty>")
    execute_process(COMMAND ${SANDBOX} ${h} ${args} "" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  else()
    execute_process(COMMAND ${SANDBOX} ${h} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  endif()
  string(STRIP "${err}" err)
  expect_refusal("${argline}" "${expected}")
endforeach()
