#pragma once
// The flight shared by bullets and grenades: the spread and start jump when the
// projectile starts, the straight flight at the fixed step, contacts sorted by
// the layer of what was touched, and the test of a touched unit.
#include "engine/ref.h"
#include "units/bot_base.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace units {

class DataSystem;

enum class Contact { Other, Bot, Wall };

// Turns the yaw by a spread drawn from [-left, right] (pitch and roll 0) and
// jumps one fixed step's worth forward at 25 units per second.
void LaunchProjectile(engine::Component& projectile, float spreadLeft, float spreadRight);
void AdvanceProjectile(engine::Transform& t, float speed, float dt);
// The layers are looked up by name at every contact.
Contact ClassifyContact(engine::GameObject& touched);
// Whether the unit in `touched` (which has a unit record) is a friend of the shooter.
bool IsFriendlyContact(const DataSystem& data, BotFaction shooter, const engine::Ref<engine::GameObject>& touched);

// A trigger contact of a bullet or grenade: a unit is stored in TheImpactBot and
// handed to ImpactBot, a wall goes to ImpactWall, anything else is ignored.
template <class Projectile>
void DispatchContact(Projectile& p, engine::GameObject& touched) {
    switch (ClassifyContact(touched)) {
        case Contact::Bot:
            p.TheImpactBot = engine::Ref<engine::GameObject>(&touched);
            p.ImpactBot();
            break;
        case Contact::Wall: p.ImpactWall(); break;
        case Contact::Other: break;
    }
}

// The touched unit when a projectile of `shooter` acts on it: alive and not a
// friend; else nullptr.
BotBase* HitTarget(const DataSystem& data, BotFaction shooter, const engine::Ref<engine::GameObject>& touched);

}  // namespace units
