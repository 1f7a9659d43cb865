// A held fire order on an assault rifle: every shot comes one action cycle after
// the last, with no single-shot or burst pause whatever the distance of the
// unit's target, until the magazine runs dry. The launcher twins, with grenade
// mode off, fire their rifle the same way.
#include <string>

#include <gtest/gtest.h>

#include "support/firing_stand.h"

using namespace firing_stand;

TEST(RifleHeldFire, EveryShotComesOneActionCycleAfterTheLastAtAnyDistance) {
    struct Case {
        BotType kind;
        float cycle;  // ActionCycleTime
    };
    const Case cases[] = {
        {BotType::AKM, 0.095f},  {BotType::AKMGL, 0.095f}, {BotType::AK12, 0.085f}, {BotType::AK12GL, 0.085f},
        {BotType::AK105, 0.092f}, {BotType::ASVAL, 0.066f}, {BotType::M16, 0.075f},  {BotType::M4, 0.075f},
        {BotType::M4GL, 0.075f}, {BotType::M16PSA, 0.075f}, {BotType::MK18, 0.075f}, {BotType::MK16, 0.09f},
        {BotType::MK16GL, 0.09f},
    };
    for (const Case& c : cases) {
        // Far off, in the middle distances and close in: each class would pace aimed fire differently.
        for (float distance : {70.0f, 30.0f, 10.0f}) {
            const std::string what = std::string(units::KindName(c.kind)) + " target at " + std::to_string(distance);
            Stand s(c.kind);
            s.shooter.Boolean[BotBool::FireAtWill] = false;
            s.world.Seconds(2);  // readied, without a shot of its own
            s.TargetAt(distance);
            BotBase& bot = s.shooter;
            bot.ForcePosition[units::BotPoint::ForceAttackPoint] = {5, 0, 20};
            bot.Boolean[BotBool::ForceAttackOrder] = true;
            bot.Boolean[BotBool::GunMode] = true;
            bot.Boolean[BotBool::GrenadeMode] = false;
            bot.Ints[units::BotInt::RoundsLoaded] = s.def.magazineSize;
            const int magazine = s.def.magazineSize;
            for (int shot = 1; shot < magazine; ++shot) {
                bot.Floats[BotFloat::ThinkDelay] = 0;
                s.Fight().FireControl(&s.def);
                ASSERT_NEAR(bot.Floats[BotFloat::ThinkDelay], c.cycle, 1e-6f) << what << ", shot " << shot;
                ASSERT_EQ(bot.Ints[units::BotInt::BurstCount], 0) << what << ", shot " << shot;
                ASSERT_FALSE(bot.Boolean[BotBool::WeaponBusy]) << what << ", shot " << shot;
            }
            s.Fight().FireControl(&s.def);
            EXPECT_EQ(bot.Ints[units::BotInt::RoundsLoaded], 0) << what;
            EXPECT_TRUE(bot.Boolean[BotBool::WeaponBusy]) << what << ": the last round starts the empty reload";
            s.world.Frames(1);  // the bullets' start steps
            EXPECT_EQ(s.world.bullets.size(), static_cast<size_t>(magazine)) << what;
            EXPECT_TRUE(s.world.grenades.empty()) << what;
        }
    }
}
