#pragma once
// An ejected casing on the ground: lives ShellLifetime to ShellLifetime + 2 whole seconds.
#include "engine/component.h"

namespace units {

inline constexpr const char* kShellTag = "Shell";

class Shell : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace units
