#pragma once
// A small scene that shows the front end at work: pictures walking on a
// ground, their shadows, world labels, and a panel whose buttons change a
// Chinese label, the ground and the shadows.
namespace engine {
class Scene;
}

namespace scene {

void BuildDemo(engine::Scene& target);

}  // namespace scene
