# expect_dump(WHAT PATH FRAME LOW HIGH): the dump at PATH was made at frame
# FRAME, at a simulated time between LOW and HIGH seconds.
function(expect_dump what path frame low high)
  file(READ ${path} dump)
  string(JSON f GET "${dump}" frame)
  string(JSON t GET "${dump}" time)
  if(NOT f EQUAL frame OR t LESS low OR t GREATER high)
    message(SEND_ERROR "[${what}] the dump shows frame ${f} at ${t} s, expected frame ${frame} at ${low} to ${high} s")
  endif()
endfunction()
