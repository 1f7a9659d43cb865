# The files a run writes appear whole or not at all, and every failure to write
# one gets one line naming the file and why: a full disk (/dev/full), a file-size
# limit met halfway (the old file stays), a missing folder, a file where a folder
# should be, a read-only folder, an output over the input script or over another
# output (however spelt, links too), an output that is a link, an interrupt (the
# trace keeps whole lines, no dump is written after it) and a window closed or a
# game quit before its screenshot.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/a-folder)
file(WRITE ${OUT}/file.txt "not a folder\n")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
set(h --headless --scene empty --seconds 0.5)
include(${CMAKE_CURRENT_LIST_DIR}/expect_refusal.cmake)
set(when_started ${CMAKE_CURRENT_LIST_DIR}/signal_when_started.sh)

function(expect_content path expected)
  file(READ ${path} got)
  if(NOT got STREQUAL expected)
    string(SUBSTRING "${got}" 0 80 start)
    message(SEND_ERROR "${path} holds \"${start}\", expected \"${expected}\"")
  endif()
endfunction()

# Nothing but `names` in the folder: no temporary left behind.
function(expect_only folder)
  file(GLOB left RELATIVE ${folder} ${folder}/* ${folder}/.*)
  list(SORT left)
  set(names ${ARGN})
  list(SORT names)
  if(NOT left STREQUAL names)
    message(SEND_ERROR "${folder} holds [${left}], expected [${names}]")
  endif()
endfunction()

# --- a full disk: the last buffered bytes fail at the final flush
run(${SANDBOX} ${h} --trace /dev/full)
expect_refusal("trace on a full disk" "cannot write the trace /dev/full: disk full")
run(${SANDBOX} ${h} --dump /dev/full)
expect_refusal("dump on a full disk" "cannot write the dump /dev/full: disk full")
run(${SANDBOX} --scene demo --seconds 0.1 --screenshot /dev/full)
expect_refusal("screenshot on a full disk" "cannot write the screenshot /dev/full: disk full")

# --- a limit met halfway: the good file of an earlier run stays, nothing beside it
set(kept ${OUT}/kept)
file(MAKE_DIRECTORY ${kept})
file(WRITE ${kept}/end.json "old end\n")
file(WRITE ${kept}/end-0.05.json "old timed\n")
file(WRITE ${kept}/mid.json "old mid\n")
file(WRITE ${kept}/shot.png "old picture\n")
file(WRITE ${kept}/s.json "[{\"at\": 0.05, \"dump\": \"${kept}/mid.json\"}]")
set(limited bash -c "trap '' XFSZ && ulimit -f 64 && exec \"$@\"" limited)  # no ';': it would split the list
run(${limited} ${SANDBOX} --headless --scene battle --seconds 0.1 --dump ${kept}/end.json)
expect_refusal("end dump past the limit" "cannot write the dump ${kept}/end.json: file too large")
run(${limited} ${SANDBOX} --headless --scene battle --seconds 0.1 --dump ${kept}/end.json --dump-at 0.05)
expect_refusal("timed dump past the limit" "cannot write the dump ${kept}/end-0.05.json: file too large")
run(${limited} ${SANDBOX} --headless --scene battle --seconds 0.1 --script ${kept}/s.json)
expect_refusal("script dump past the limit" "cannot write the dump ${kept}/mid.json: file too large")
run(${limited} ${SANDBOX} --scene demo --seconds 0.1 --screenshot ${kept}/shot.png)
expect_refusal("screenshot past the limit" "cannot write the screenshot ${kept}/shot.png: file too large")
# The same limit as a shell sets it, the signal it raises left as it comes: the
# program itself must turn the write into a failure it reports.
set(limited_plainly bash -c "ulimit -f 64 && exec \"$@\"" limited)
run(${limited_plainly} ${SANDBOX} --headless --scene battle --seconds 0.1 --dump ${kept}/end.json)
expect_refusal("end dump past a shell's limit" "cannot write the dump ${kept}/end.json: file too large")
run(${limited_plainly} ${SANDBOX} --headless --scene battle --seconds 0.1 --trace ${kept}/t.jsonl --trace-every 1)
expect_refusal("trace past a shell's limit" "cannot write the trace ${kept}/t.jsonl: file too large")
run(${limited_plainly} ${SANDBOX} --scene demo --seconds 0.1 --screenshot ${kept}/shot.png)
expect_refusal("screenshot past a shell's limit" "cannot write the screenshot ${kept}/shot.png: file too large")
expect_content(${kept}/end.json "old end\n")
expect_content(${kept}/end-0.05.json "old timed\n")
expect_content(${kept}/mid.json "old mid\n")
expect_content(${kept}/shot.png "old picture\n")
expect_only(${kept} end.json end-0.05.json mid.json shot.png s.json)

# --- one rule for every file: refused before the run, saying why
run(${SANDBOX} ${h} --dump ${OUT}/none/end.json)
expect_refusal("dump in a missing folder" "cannot write the dump ${OUT}/none/end.json: no such folder ${OUT}/none")
run(${SANDBOX} --scene demo --seconds 1 --screenshot ${OUT}/none/shot.png)
expect_refusal("screenshot in a missing folder"
               "cannot write the screenshot ${OUT}/none/shot.png: no such folder ${OUT}/none")
# before the window's first frame: the script's dump due in it is never written
file(WRITE ${OUT}/early.json "[{\"at\": 0, \"dump\": \"${OUT}/early-dump.json\"}]")
run(${SANDBOX} --scene demo --seconds 0.2 --screenshot ${OUT}/none/shot.png --script ${OUT}/early.json)
expect_refusal("screenshot in a missing folder, with a script"
               "cannot write the screenshot ${OUT}/none/shot.png: no such folder ${OUT}/none")
if(EXISTS ${OUT}/early-dump.json)
  message(SEND_ERROR "a window whose screenshot cannot be written ran before refusing")
endif()
if(EXISTS ${OUT}/none)
  message(SEND_ERROR "a missing folder was made")
endif()
run(${SANDBOX} ${h} --trace ${OUT}/file.txt/t.jsonl)
expect_refusal("trace under a file" "cannot write the trace ${OUT}/file.txt/t.jsonl: ${OUT}/file.txt is not a folder")
run(${SANDBOX} ${h} --dump ${OUT}/a-folder)
expect_refusal("dump over a folder" "cannot write the dump ${OUT}/a-folder: it is a folder")
# A read-only folder. The superuser writes into one all the same, so a run as
# root is made as nobody, from a link to the program in a folder nobody reaches
# (the build may lie under one that only its owner may enter).
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_user)
set(program ${SANDBOX})
set(reach ${OUT})
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv REQUIRED)
  string(RANDOM LENGTH 10 tag)
  set(reach /tmp/sandbox-read-only-${tag})
  file(MAKE_DIRECTORY ${reach})
  file(CHMOD ${reach} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  file(CREATE_LINK ${SANDBOX} ${reach}/sandbox COPY_ON_ERROR)
  set(program ${reach}/sandbox)
  set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
endif()
file(MAKE_DIRECTORY ${reach}/locked)
file(CHMOD ${reach}/locked DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
run(${as_user} ${program} ${h} --dump ${reach}/locked/end.json)
expect_refusal("dump in a read-only folder"
               "cannot write the dump ${reach}/locked/end.json: read-only: no permission to write in ${reach}/locked")
file(CHMOD ${reach}/locked DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
if(uid STREQUAL "0")
  file(REMOVE_RECURSE ${reach})
endif()

# --- outputs over the input and over each other, refused before the run
set(script ${OUT}/script.json)
set(script_text "[{\"at\": 0.1, \"key\": \"W\"}]")
file(WRITE ${script} "${script_text}")
run(${SANDBOX} ${h} --script ${script} --dump ${script})
expect_refusal("dump over the script" "the dump ${script} would overwrite the input script")
expect_content(${script} "${script_text}")
file(WRITE ${OUT}/self.json "[{\"at\": 0.1, \"dump\": \"${OUT}/self.json\"}]")
run(${SANDBOX} ${h} --script ${OUT}/self.json)
expect_refusal("script dump over its script" "the dump of event 1 ${OUT}/self.json would overwrite the input script")
# one file however spelt: a hard link of the script, a link to another output
file(CREATE_LINK ${script} ${OUT}/script-link.json)
run(${SANDBOX} ${h} --script ${script} --dump ${OUT}/script-link.json)
expect_refusal("dump over a hard link of the script" "the dump ${OUT}/script-link.json would overwrite the input script")
file(WRITE ${OUT}/old.json "old\n")
file(CREATE_LINK ${OUT}/old.json ${OUT}/old-link.json SYMBOLIC)
run(${SANDBOX} ${h} --dump ${OUT}/old.json --trace ${OUT}/old-link.json)
expect_refusal("an output and a link to it" "are the same file")
expect_content(${OUT}/old.json "old\n")
run(${SANDBOX} ${h} --dump ${OUT}/x --trace ${OUT}/x)
expect_refusal("dump and trace in one file" "the dump ${OUT}/x and the trace ${OUT}/x are the same file")
run(${SANDBOX} ${h} --dump ${OUT}/d.json --trace ${OUT}/a-folder/../d.json)
expect_refusal("one file spelt two ways" "are the same file")
run(${SANDBOX} ${h} --dump ${OUT}/d.json --dump-at 0.2 --dump-at 0.2)
expect_refusal("one time twice" "the dump at 0.2 s ${OUT}/d-0.2.json and the dump at 0.2 s ${OUT}/d-0.2.json are the same file")
foreach(f x d.json d-0.2.json)
  if(EXISTS ${OUT}/${f})
    message(SEND_ERROR "a refused run wrote ${f}")
  endif()
endforeach()

# --- an output that is a symbolic link: the link is replaced by the file, the
# file it pointed at stays as it was
file(WRITE ${OUT}/pointed-at.json "old\n")
file(CREATE_LINK ${OUT}/pointed-at.json ${OUT}/link.json SYMBOLIC)
run(${SANDBOX} ${h} --dump ${OUT}/link.json)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "[dump over a link] exited ${rc}: ${err}")
endif()
if(IS_SYMLINK ${OUT}/link.json)
  message(SEND_ERROR "[dump over a link] the link is still a link")
endif()
file(READ ${OUT}/link.json dumped)
if(NOT dumped MATCHES "^{\n.*\"frame\"")
  message(SEND_ERROR "[dump over a link] the file holds no dump")
endif()
expect_content(${OUT}/pointed-at.json "old\n")

# --- a name with a NUL is quoted whole, escaped
file(WRITE ${OUT}/nul.json [=[[{"at": 0.1, "click": "GUR\u0000M4"}]]=])
run(${SANDBOX} ${h} --script ${OUT}/nul.json)
expect_refusal("a NUL in a name" [=[no object named "GUR\u0000M4" to click]=])

# --- interrupts: the frame ends, the trace keeps whole lines, no dump is written
foreach(signal INT TERM)
  set(trace ${OUT}/${signal}.jsonl)
  # The trace is streamed into its hidden temporary only once the run can take a signal.
  run(bash ${when_started} ${signal} "${OUT}/.${signal}.jsonl.*" ${SANDBOX} --headless --scene empty --seconds 1000000
      --frame-time 0.0001 --trace ${trace} --trace-every 200000 --dump ${OUT}/${signal}.json)
  if(signal STREQUAL "INT")
    set(code 130)
  else()
    set(code 143)
  endif()
  if(NOT rc EQUAL code)
    message(SEND_ERROR "[SIG${signal}] exited ${rc}, expected ${code}: ${err}")
  endif()
  if(NOT err MATCHES "^interrupted by SIG${signal} at [0-9]+\\.[0-9][0-9][0-9] s of simulated time$")
    message(SEND_ERROR "[SIG${signal}] says \"${err}\"")
  endif()
  file(READ ${trace} lines)
  if(NOT lines MATCHES "^{.*}\n$")
    message(SEND_ERROR "[SIG${signal}] the trace does not end on a whole line")
  endif()
  if(EXISTS ${OUT}/${signal}.json)
    message(SEND_ERROR "[SIG${signal}] the end dump was written although the end was not reached")
  endif()
endforeach()

# --- a window closed (SDL turns SIGINT into a close) before its screenshot is due
file(WRITE ${OUT}/started.json "[{\"at\": 0.1, \"dump\": \"${OUT}/window-started.json\"}]")
run(bash ${when_started} INT ${OUT}/window-started.json ${SANDBOX} --scene demo --seconds 1000
    --screenshot ${OUT}/late.png --script ${OUT}/started.json)
expect_refusal("window closed early" "before the screenshot was due")
expect_refusal("window closed early" "the window was closed at")
if(EXISTS ${OUT}/late.png)
  message(SEND_ERROR "[window closed early] a picture was written")
endif()

# --- a quit before the screenshot is due: a failure, and no picture
file(WRITE ${OUT}/quit.json [=[[{"at": 0.1, "click": "Exit Button"}]]=])
run(${SANDBOX} --scene menu --seconds 30 --screenshot ${OUT}/quit.png --script ${OUT}/quit.json)
expect_refusal("quit before the screenshot" "the game quit at")
expect_refusal("quit before the screenshot" "before the screenshot was due")
if(EXISTS ${OUT}/quit.png)
  message(SEND_ERROR "[quit before the screenshot] a picture was written")
endif()
