# Every bad command line and bad script gets a one-line message and a non-zero
# exit: 2 for the command line, 1 for the script.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/a-directory)
file(WRITE ${OUT}/late.json [=[[{"at": 5, "key": "W"}]]=])
file(WRITE ${OUT}/negative.json [=[[{"at": -0.5, "key": "W"}]]=])
file(WRITE ${OUT}/two-actions.json [=[[{"at": 1, "key": "W", "click": "Clear Button"}]]=])
file(WRITE ${OUT}/negative-hold.json [=[[{"at": 1, "key": "W", "hold": -1}]]=])
file(WRITE ${OUT}/broken.json [=[[{"at": 1, "key": "W"]=])
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)

set(h --headless --scene empty)
include(${CMAKE_CURRENT_LIST_DIR}/expect_refusal.cmake)
# Each case: the arguments after ${h}, what the line must say, the exit code.
set(cases
  "--seconds nan|--seconds|2"
  "--seconds inf|--seconds|2"
  "--seconds 1e19|--seconds must lie|2"
  "--seconds -1|--seconds|2"
  "--frame-time nan|--frame-time|2"
  "--frame-time 0|--frame-time must lie|2"
  "--frame-time 1e30|--frame-time must lie|2"
  "--dump-at inf|--dump-at|2"
  "--seconds 2 --dump-at 3|--dump-at 3 lies after the end|2"
  "--dump|--dump needs a value|2"
  "--dump <empty>|--dump needs a value, not an empty one|2"
  "--script <empty>|--script needs a value, not an empty one|2"
  "--seed -3|--seed|2"
  "--seconds 2x|--seconds: not a valid number: 2x|2"
  "--seed 1.5|--seed: not a valid number: 1.5|2"
  "--frame-time 0.05s|--frame-time: not a valid number: 0.05s|2"
  "--seconds 1 --dump-at 0.5.|--dump-at: not a valid number: 0.5.|2"
  "--trace t.jsonl --trace-every 1.5|--trace-every: not a valid number: 1.5|2"
  "--seconds 1000001|--seconds must lie between 0 and 1000000|2"
  "--frame-time 1.5|--frame-time must lie between 0.0001 and 1|2"
  "--frame-time 0.00009|--frame-time must lie between 0.0001 and 1|2"
  "--trace-every 0 --trace t.jsonl|--trace-every|2"
  "--trace-tag Bot|need --trace|2"
  "--trace-component BotBase|need --trace|2"
  "--bogus|unknown argument|2"
  "--seed 1 --seed 2|--seed is given twice: it takes one value|2"
  "--dump a.json --dump b.json|--dump is given twice|2"
  "--scene empty|--scene is given twice|2"
  "--seconds 1 --seconds 2|--seconds is given twice|2"
  "--frame-time 0.1 --frame-time 0.2|--frame-time is given twice|2"
  "--script a.json --script b.json|--script is given twice|2"
  "--trace a.jsonl --trace b.jsonl|--trace is given twice|2"
  "--trace t.jsonl --trace-every 1 --trace-every 2|--trace-every is given twice|2"
  "--screenshot a.png --screenshot b.png|--screenshot is given twice|2"
  "--script ${OUT}/a-directory|is a directory|1"
  "--script ${OUT}/missing.json|no such file|1"
  "--script /dev/zero|is larger than 64 MiB|1"
  "--seconds 2 --script ${OUT}/late.json|event 1 at 5 s comes after the end of the run at 2 s|1"
  "--script ${OUT}/negative.json|must not be negative|1"
  "--script ${OUT}/two-actions.json|two actions in one event|1"
  "--script ${OUT}/negative-hold.json|\"hold\" must not be negative|1"
  "--script ${OUT}/broken.json|broken.json|1"
)
# Runs each case; `prefix` goes before its arguments.
function(expect_cases prefix)
  foreach(c IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${c}")
    list(GET parts 0 argline)
    list(GET parts 1 expected)
    list(GET parts 2 code)
    # "<empty>" stands for an empty argument, which a list cannot hold.
    string(REPLACE " <empty>" "" argline_given "${argline}")
    separate_arguments(args UNIX_COMMAND "${argline_given}")
    if(argline MATCHES "<empty>")
      execute_process(COMMAND ${SANDBOX} ${prefix} ${args} "" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out
                      WORKING_DIRECTORY ${OUT} TIMEOUT 30)
    else()
      execute_process(COMMAND ${SANDBOX} ${prefix} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out
                      WORKING_DIRECTORY ${OUT} TIMEOUT 30)
    endif()
    string(STRIP "${err}" err)
    expect_refusal("${argline}" "${expected}")
    if(NOT rc STREQUAL code)
      message(SEND_ERROR "[${argline}] exited ${rc}, expected ${code}")
    endif()
  endforeach()
endfunction()
expect_cases("${h}" ${cases})

# Without --headless: options of the headless runner, and a screenshot without
# the simulated time to take it at, are refused before a window opens.
string(ASCII 27 escape)  # a control character in a scene name is quoted escaped
set(window_cases
  "--scene empty --seconds 0.1 --dump d.json|--dump, --dump-at and --trace need --headless|2"
  "--scene empty --seconds 0.1 --dump-at 0.1|--dump, --dump-at and --trace need --headless|2"
  "--scene empty --seconds 0.1 --trace t.jsonl|--dump, --dump-at and --trace need --headless|2"
  "--scene empty --screenshot s.png|--screenshot needs --seconds|2"
  "--headless --scene empty --seconds 0.1 --screenshot s.png|--screenshot needs the window: drop --headless|2"
  "--headless --scene nowhere|the scenes are empty, demo, battle, blast, menu|2"
  "--scene nowhere --seconds 0.1|no scene named \"nowhere\"|2"
  "--headless --scene red${escape}31m|no scene named \"red\\u001B31m\"|2"
)
expect_cases("" ${window_cases})
foreach(f d.json d-0.1.json t.jsonl s.png)
  if(EXISTS ${OUT}/${f})
    message(SEND_ERROR "a refused run wrote ${f}")
  endif()
endforeach()

# The bounds themselves are taken.
set(bounds
  "--frame-time 1 --seconds 2"
  "--frame-time 0.0001 --seconds 0.001"
  "--seconds 0 --dump ${OUT}/zero.json"
  "--seconds 0.5 --dump ${OUT}/end.json --dump-at 0.5"
  "--seconds 0.05 --trace ${OUT}/t.jsonl --trace-every 1"
)
foreach(argline IN LISTS bounds)
  separate_arguments(args UNIX_COMMAND "${argline}")
  execute_process(COMMAND ${SANDBOX} ${h} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "[${argline}] exited ${rc}: ${err}")
  endif()
endforeach()

# Every refusal of the command line points at --help, and --help (or -h) answers
# with the usage on standard output and exit 0, before any window opens (without
# --headless a run would go on until the window closed).
execute_process(COMMAND ${SANDBOX} --bogus RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 30)
string(FIND "${err}" "(see --help)" at)
if(at EQUAL -1)
  message(SEND_ERROR "a refusal does not point at --help: ${err}")
endif()
set(usage_options --headless --scene --seed --seconds --screenshot --frame-time --script --dump --dump-at
                  --trace --trace-every --trace-tag --trace-component)
foreach(argline "--help" "-h")
  separate_arguments(args UNIX_COMMAND "${argline}")
  execute_process(COMMAND ${SANDBOX} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out
                  WORKING_DIRECTORY ${OUT} TIMEOUT 30)
  if(NOT rc STREQUAL "0")
    message(SEND_ERROR "[${argline}] exited ${rc}, expected 0: ${err}")
  endif()
  if(NOT err STREQUAL "")
    message(SEND_ERROR "[${argline}] wrote to standard error: ${err}")
  endif()
  if(NOT out MATCHES "^usage: sandbox ")
    message(SEND_ERROR "[${argline}] printed no usage: ${out}")
  endif()
  foreach(option IN LISTS usage_options)
    string(FIND "${out}" "[${option} " at)
    string(FIND "${out}" "[${option}]" bare)
    if(at EQUAL -1 AND bare EQUAL -1)
      message(SEND_ERROR "[${argline}] usage leaves out ${option}")
    endif()
  endforeach()
endforeach()
