// The six blows at arm's length. One algorithm over a table: which damage
// block, the interval after a hit, the delays when the target cannot be struck,
// and the sounds.
#include "combat/bot_fight.h"
#include "combat/slot_names.h"
#include "combat/weapon_services.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "units/data_system.h"

namespace combat {

// Constants that turn the shared Strike routine into one particular blow; the six attack methods
// at the end each pass their own row. The two int fields are positions in the data tables, not
// amounts: damageBlock opens six consecutive ints and interval two consecutive floats, so those
// cells must stay adjacent and in order.
struct BlowRow {
    int damageBlock;     // TheInts: health, armour, shield min/max pairs
    int interval;        // TheFloats: min, max
    float missingDelay;  // set
    float reachDelay;    // added
    const char* bodySound;
    const char* shieldSound;
};

namespace {

namespace DI = units::DataInt;
namespace DF = units::DataFloat;

constexpr const char* kKnife = "PlayKnifeImpactAudio";
constexpr const char* kZombie = "PlayZombieImpactAudio";
constexpr const char* kShield = "PlayShieldImpactAudio";

// clang-format off
constexpr BlowRow kMelee{DI::MeleeAttackDamage, DF::MeleeAttackInterval, 1, 1, kKnife, kShield};
// Shares the damage cells of kMelee, so retuning them changes both blows; only the interval
// differs.
constexpr BlowRow kShieldBash{DI::MeleeAttackDamage, DF::ShieldAttackInterval, 1, 1, kKnife, kShield};
constexpr BlowRow kZombieBite{DI::ZombieAttackDamage, DF::ZombieAttackInterval, 0.5f, 0.5f, kZombie, kShield};
constexpr BlowRow kZombieQuick{DI::ZombieAttackDamage, DF::ZombieSpeedinessAttackInterval, 0.5f, 0.5f, kZombie, kShield};
// Both sounds are the shield one, so the blow sounds alike whichever layer it lands on.
constexpr BlowRow kZombieShield{DI::ZombieShieldAttackDamage, DF::ZombieShieldAttackInterval, 1, 1, kShield, kShield};
constexpr BlowRow kZombieCoffin{DI::ZombieCoffinAttackDamage, DF::ZombieCoffinAttackInterval, 1, 1, kShield, kShield};
// clang-format on

}  // namespace

// Each path writes ThinkDelay, but the two early exits deal no damage and request no sound.
void BotFight::Strike(const BlowRow& row) {
    units::BotBase& bot = Bot();
    units::DataSystem& data = Data();
    float& delay = bot.Floats[BotFloat::ThinkDelay];
    engine::GameObject* targetObject = bot.Objects[BotObject::TargetObject].get();
    units::BotBase* target = targetObject ? targetObject->GetComponent<units::BotBase>() : nullptr;
    if (!target || target->Boolean[BotBool::IsDead]) {
        delay = row.missingDelay;
        return;
    }
    const glm::vec3 at = GetTransform().Position();
    // The negated test also sends a NaN distance down this exit. The delay is added to what is
    // there: 0.2 with a reachDelay of 1 becomes 1.2.
    if (!(glm::distance(at, targetObject->GetTransform().Position()) <= data.TheFloats[DF::MeleeReach])) {
        delay += row.reachDelay;
        return;
    }
    const auto& block = data.TheInts;
    const int b = row.damageBlock;
    // One layer takes the whole blow, in the order shield, armour, health. With damageBlock 10,
    // shield damage is drawn from cells 14 and 15, armour from 12 and 13, health from 10 and 11.
    if (target->Ints[BotInt::ShieldToughness] > 0) {
        target->ShieldDamage(Rng().Range(block[b + 4], block[b + 5]), bot.Faction);
        RequestService(data, row.shieldSound, at);
    } else if (target->Ints[BotInt::Armor] > 0) {
        target->ArmorDamage(Rng().Range(block[b + 2], block[b + 3]), bot.Faction);
        RequestService(data, row.bodySound, at);
    } else {
        target->Damage(Rng().Range(block[b], block[b + 1]), bot.Faction);
        RequestService(data, row.bodySound, at);
    }
    delay = Rng().Range(data.TheFloats[row.interval], data.TheFloats[row.interval + 1]);
}

void BotFight::MeleeAttack() { Strike(kMelee); }
void BotFight::ShieldAttack() { Strike(kShieldBash); }
void BotFight::ZombieAttack() { Strike(kZombieBite); }
void BotFight::ZombieSpeedinessAttack() { Strike(kZombieQuick); }
void BotFight::ZombieShieldAttack() { Strike(kZombieShield); }
void BotFight::ZombieCoffinAttack() { Strike(kZombieCoffin); }

}  // namespace combat
