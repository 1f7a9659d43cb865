# Runs the empty scene headless for 60 simulated seconds and checks the dump.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${SANDBOX} --headless --scene empty --seconds 60 --seed 7 --dump ${OUT}/end.json
                        --dump-at 30
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sandbox exited with ${rc}")
endif()
foreach(f end.json end-30.json)
  if(NOT EXISTS ${OUT}/${f})
    message(FATAL_ERROR "no dump ${f}")
  endif()
endforeach()
file(READ ${OUT}/end.json dump)
string(JSON t GET "${dump}" time)
if(t LESS 59.99 OR t GREATER 60.01)
  message(FATAL_ERROR "dump time ${t}, expected 60")
endif()
