#pragma once
// The files a run will write, checked together before its first frame: each
// must be writable where it is asked for, none may be the input script and no
// two may be one file (a dump and a trace into one file make neither).
#include <string>
#include <vector>

namespace engine {

struct PlannedOutput {
    std::string what;  // how messages name it: "the dump", "the trace", ...
    std::string path;
};

// Why the outputs cannot be written as planned (one line), or empty.
std::string OutputsProblem(const std::string& scriptPath, const std::vector<PlannedOutput>& outputs);

}  // namespace engine
