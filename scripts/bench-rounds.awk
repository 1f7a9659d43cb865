# Summarises the summary rows of battle_bench and window_bench runs, each line
# tagged "round" (a contact round with its spikes), "single" (a meeting round,
# the 16000-unit contact round, a single clear row) or "window", into the
# lowest and highest of each figure. Run by scripts/bench-rounds.sh summary.

BEGIN { range = "from 250 to 8000 units" }

function note(key, v) {
    v += 0
    if (!(key in n)) { lo[key] = v; hi[key] = v; n[key] = 0 }
    if (v < lo[key]) lo[key] = v
    if (v > hi[key]) hi[key] = v
    n[key]++
}
# "a", "a, b" or "a to b": the lowest and highest as given, or one where they read alike.
function joined(key, a, b) {
    if (!(key in n)) return "—"
    if (a == b) return a
    return a (n[key] == 2 ? ", " : " to ") b
}
function fixed(key, f) { return joined(key, sprintf(f, lo[key]), sprintf(f, hi[key])) }
# Milliseconds to two decimals, or one where the highest reaches 20.
function ms(key) { return fixed(key, hi[key] < 20 ? "%.2f" : "%.1f") }

function share(tag, p, i) {  # physics is the 4th share, search the 1st
    for (i = 9; i <= NF; ++i) sub(/%$/, "", $i)
    note(tag " search" p, $9)
    note(tag " physics" p, $12)
}
# Reading n[key] would make the key, so counts are read through this.
function count(key) { return (key in n) ? n[key] : 0 }
function rounds(key) { return count(key) (count(key) == 1 ? " round" : " rounds") }

$2 == "contact" && $3 ~ /^[0-9]+$/ && $6 == "->" {
    units[$3] = 1
    note("contact " $3, $4)
    share("contact", $3 <= 8000 ? " up to 8000" : " at 16000")
    next
}
$2 == "meeting" && $3 ~ /^[0-9]+$/ && $6 == "->" {
    units[$3] = 1
    note("meeting " $3, $4)
    next
}
$2 == "contact" && $3 == "growth" {
    if (!("contact exponent" in n)) range = "from " $7 " to " $9 " units"
    note("contact exponent", $5)
    next
}
$2 == "meeting" && $3 == "growth" {
    note("meeting exponent", $5)
    if ($0 ~ /up to 16000/) { sub(/.*, /, ""); note("meeting exponent up to 16000", $1) }
    next
}
($2 == "wave" || $2 == "unpause" || $2 == "clear") && $3 == "2000" {
    note($1 " " $2 " ms", $4)
    note($1 " " $2 " times", $6)
    if ($2 == "clear") { ++clears[$1]; if ($4 > 16) ++overClear[$1] }
    next
}
$1 == "window" && / alive at the start, / {
    match($0, /[0-9]+ alive at the start/); note("window alive start", substr($0, RSTART, RLENGTH) + 0)
    match($0, /[0-9]+ at the end/); note("window alive end", substr($0, RSTART, RLENGTH) + 0)
    ++windows
    next
}
$1 == "window" && (($2 == "start" && $3 == "view") || ($2 == "whole" && $3 == "battle") || $2 == "panning") {
    view = $2 == "panning" ? "panning" : $2 " " $3
    first = $2 == "panning" ? 3 : 4
    for (i = 0; i < 8; ++i) note("window " view " " i, $(first + i))
    next
}

END {
    counts = 0
    for (u in units) order[++counts] = u + 0
    for (i = 2; i <= counts; ++i)  # a handful of counts: insertion sort
        for (j = i; j > 1 && order[j - 1] > order[j]; --j) { t = order[j]; order[j] = order[j - 1]; order[j - 1] = t }
    print "| units | `contact` ms a frame (" rounds("contact exponent") ") | `meeting` ms a frame (" rounds("meeting exponent") ") |"
    print "| --- | --- | --- |"
    for (i = 1; i <= counts; ++i) {
        k = "contact " order[i]
        extra = order[i] > 8000 ? " (" rounds(k) ")" : ""
        print "| " order[i] " | " ms(k) extra " | " ms("meeting " order[i]) " |"
    }
    print ""
    print "growth exponent " range ": contact " fixed("contact exponent", "%.2f") ", meeting " fixed("meeting exponent", "%.2f") \
        ("meeting exponent up to 16000" in n ? " (" fixed("meeting exponent up to 16000", "%.2f") " up to 16000)" : "")
    print "contact shares, up to 8000 units: physics " fixed("contact physics up to 8000", "%.1f") " %, search " fixed("contact search up to 8000", "%.1f") " %" \
        ("contact physics at 16000" in n ? "; at 16000: physics " fixed("contact physics at 16000", "%.1f") " %, search " fixed("contact search at 16000", "%.1f") " %" : "")
    print "wave (the frame of a 400-unit wave, or its first after): " ms("round wave ms") " ms, " fixed("round wave times", "%.1f") " times the median frame"
    print "unpause (the tap that releases the pause, with the frame after): " ms("round unpause ms") " ms, " fixed("round unpause times", "%.1f") " times"
    print "clear (the clear-all tap, with the frame after): " ms("round clear ms") " ms in the contact rounds, " \
        overClear["round"] + 0 " over 16; " clears["single"] + 0 " single rows " ms("single clear ms") " ms, " \
        overClear["single"] + 0 " over 16"
    if (windows) {
        print ""
        print "window bench, " windows (windows == 1 ? " run (" : " runs (") fixed("window alive start", "%d") " alive at the start of the timed frames, " fixed("window alive end", "%d") " at the end):"
        print ""
        print "| view | step | draw | present | frame | 95th | frames a second | at the 95th | drawn cpu |"
        print "| --- | --- | --- | --- | --- | --- | --- | --- | --- |"
        split("start view,whole battle,panning", views, ",")
        for (v = 1; v <= 3; ++v) {
            line = "| " views[v]
            for (i = 0; i < 8; ++i) {
                k = "window " views[v] " " i
                line = line " | " (i == 5 || i == 6 ? fixed(k, "%d") : ms(k))
            }
            print line " |"
        }
    }
}
