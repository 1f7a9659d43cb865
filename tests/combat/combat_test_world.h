#pragma once
// The unit test world with what the attack logic needs on top: bullet templates
// in the registry whose bullets record what they held when they started.
#include <vector>

#include "combat/bot_fight.h"
#include "engine/game_object.h"
#include "units/bullet.h"
#include "units/grenade.h"
#include "units/data_slots.h"
#include "units/unit_test_world.h"

namespace combat_tests {

using namespace unit_tests;
namespace BotBool = units::BotBool;
namespace BotFloat = units::BotFloat;
namespace BotInt = units::BotInt;
namespace BotObject = units::BotObject;

// What a projectile held when its start step ran.
struct StartedBullet {
    units::BotFaction faction;
    float heading;
    std::vector<float> floats;
    std::vector<int> ints;
    static StartedBullet Of(const units::Bullet& b) {
        return {b.Faction, b.GetTransform().EulerAngles().y, b.Floats, b.Ints};
    }
};

struct StartedGrenade {
    units::BotFaction faction;
    glm::vec3 targetPoint;
    float heading;
    std::vector<float> floats;
    std::vector<int> ints;
    static StartedGrenade Of(const units::Grenade& g) {
        return {g.Faction, g.TheTargetPoint, g.GetTransform().EulerAngles().y, g.Floats, g.Ints};
    }
};

// Attached before the projectile, so its start step sees it as the shooter left it.
template <class Projectile, class Record>
class StartProbe : public engine::Component {
public:
    std::vector<Record>* log = nullptr;
    void OnStart() override { log->push_back(Record::Of(*GetComponent<Projectile>())); }
};

struct CombatWorld : UnitTestWorld {
    std::vector<StartedBullet> bullets;
    std::vector<StartedGrenade> grenades;

    explicit CombatWorld(uint64_t seed = 11) : UnitTestWorld(seed) {
        engine::TemplateRef bullet = engine::MakeTemplate("Test Bullet", [this](engine::GameObject& root) {
            root.AddComponent<StartProbe<units::Bullet, StartedBullet>>().log = &bullets;
            auto& b = root.AddComponent<units::Bullet>();
            b.Floats.assign(units::kBulletBlockFloats, 0.0f);
            b.Ints.assign(units::kBulletBlockInts, 0);
        });
        namespace G = units::DataGameObject;
        for (int slot : {G::PelletTemplate, G::PistolBulletTemplate, G::PdwBulletTemplate, G::RifleBulletTemplate,
                         G::HeavyRifleBulletTemplate})
            data->TheGameObjects[slot] = bullet;
        data->TheGameObjects[G::GrenadeTemplate] = engine::MakeTemplate("Test Grenade", [this](engine::GameObject& root) {
            root.AddComponent<StartProbe<units::Grenade, StartedGrenade>>().log = &grenades;
            auto& g = root.AddComponent<units::Grenade>();
            g.Floats.assign(units::GrenadeFloat::Count, 0.0f);
            g.Ints.assign(units::GrenadeInt::Count, 0);
        });
    }

    static combat::BotFight& Fight(BotBase& bot) { return *bot.GetComponent<combat::BotFight>(); }
    // The FireControl of a rifle with an under-barrel launcher.
    static void TwinFireControl(BotBase& bot) {
        combat::BotFight& fight = Fight(bot);
        switch (bot.Type) {
            case BotType::M4GL: fight.M4GLFireControl(); break;
            case BotType::AKMGL: fight.AKMGLFireControl(); break;
            case BotType::AK12GL: fight.AK12GLFireControl(); break;
            default: fight.MK16GLFireControl(); break;
        }
    }

    // A unit whose weapon is readied and idle.
    BotBase& Ready(BotFaction f, BotType t, glm::vec3 at = glm::vec3(0.0f)) {
        BotBase& bot = Spawn(f, t, at);
        Seconds(3);
        bot.Floats[BotFloat::ThinkDelay] = 0;
        return bot;
    }
    void Aim(BotBase& shooter, BotBase& target) {
        shooter.Boolean[BotBool::HasTarget] = true;
        shooter.Objects[BotObject::TargetObject] = &target.Object();
    }
};

}  // namespace combat_tests
