# run(COMMAND...): runs a command; its exit code lands in `rc`, its standard
# output in `out` and its standard error (stripped) in `err`.
macro(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 120)
  string(STRIP "${err}" err)
endmacro()

# expect_refusal(WHAT EXPECTED): the last run, its exit code in `rc` and its
# standard error (stripped) in `err`, refused with one line holding EXPECTED
# and a code other than 0.
function(expect_refusal what expected)
  if(rc EQUAL 0)
    message(SEND_ERROR "[${what}] exited 0")
  endif()
  if(err MATCHES "\n")
    message(SEND_ERROR "[${what}] wrote more than one line: ${err}")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "[${what}] says \"${err}\", expected it to mention \"${expected}\"")
  endif()
endfunction()
