#pragma once
// A small battle moment: units of every side standing on grass while a
// launcher's grenade bursts among them, with its blood, numbers and sounds.
namespace engine {
class Scene;
}

namespace scene {

void BuildBlast(engine::Scene& target);

}  // namespace scene
