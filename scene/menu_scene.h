#pragma once
// The menu: a title over a patch of grass, a button into the battle and one
// to quit; a tap on the grass drops a soldier there, turned at random.
namespace engine {
class Scene;
}

namespace scene {

void BuildMenu(engine::Scene& target);

}  // namespace scene
