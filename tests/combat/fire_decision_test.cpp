// The fire decision of both forms, row by row.
#include <gtest/gtest.h>

#include "combat/fire_decision.h"

using combat::DecideFire;
using combat::FireAction;
using combat::FireFlags;
using combat::FireForm;

namespace {

// One set of inputs with the answer expected from each form. In the table below, the two answers
// differ in the jammed rows and nowhere else, so a new row without a jam would normally carry the
// same action twice.
struct Row {
    const char* what;
    // Filled by position, so two swapped booleans still compile. {true, false, false, true, false,
    // true} reads as a held order, guns allowed and grenade mode on.
    FireFlags flags;  // force, jammed, fireAtWill, gunMode, knife, grenadeMode
    // Grenade mode counts only together with this: the same flags expect ForceGrenadeAttack with
    // it and ForceAttack without it.
    bool launcherTwin;
    // Here a jam cancels the held order: with guns forbidden and the knife drawn, the jammed row
    // expects MeleeAttack, where the unjammed held order expects Idle.
    FireAction jamGated;
    // A jam changes nothing for this form, so that same jammed row stays at Idle.
    FireAction pump;
};

// clang-format off
const Row kRows[] = {
    {"free to fire",                     {false, false, true,  true,  false, false}, false, FireAction::Attack,      FireAction::Attack},
    {"holding fire",                     {false, false, false, true,  false, false}, false, FireAction::Idle,        FireAction::Idle},
    {"jammed: never attacks",            {false, true,  true,  true,  false, false}, false, FireAction::Idle,        FireAction::Attack},
    {"guns forbidden, knife drawn",      {false, false, true,  false, true,  false}, false, FireAction::MeleeAttack, FireAction::MeleeAttack},
    {"guns forbidden, gun in hand",      {false, false, true,  false, false, false}, false, FireAction::ChangeMelee, FireAction::ChangeMelee},
    {"guns allowed, knife drawn",        {false, false, true,  true,  true,  false}, false, FireAction::ChangeRange, FireAction::ChangeRange},
    {"held order",                       {true,  false, false, true,  false, false}, false, FireAction::ForceAttack, FireAction::ForceAttack},
    {"held order, knife drawn",          {true,  false, false, true,  true,  false}, false, FireAction::ChangeRange, FireAction::ChangeRange},
    {"held order, guns forbidden",       {true,  false, false, false, false, false}, false, FireAction::ChangeMelee, FireAction::ChangeMelee},
    {"held order, forbidden, knife",     {true,  false, false, false, true,  false}, false, FireAction::Idle,        FireAction::Idle},
    {"held order ignored while jammed",  {true,  true,  true,  true,  false, false}, false, FireAction::Idle,        FireAction::ForceAttack},
    {"jammed, guns forbidden",           {true,  true,  true,  false, true,  false}, false, FireAction::MeleeAttack, FireAction::Idle},
    {"launcher twin, grenade mode",      {true,  false, false, true,  false, true},  true,  FireAction::ForceGrenadeAttack, FireAction::ForceGrenadeAttack},
    {"launcher twin, rifle mode",        {true,  false, false, true,  false, false}, true,  FireAction::ForceAttack, FireAction::ForceAttack},
    {"grenade mode without a launcher",  {true,  false, false, true,  false, true},  false, FireAction::ForceAttack, FireAction::ForceAttack},
};
// clang-format on

}  // namespace

TEST(FireDecision, EveryRowOfBothForms) {
    // EXPECT_EQ does not stop the loop, so one run reports every wrong row, each named by its
    // text.
    for (const Row& r : kRows) {
        EXPECT_EQ(DecideFire(r.flags, FireForm::JamGated, r.launcherTwin), r.jamGated) << r.what;
        EXPECT_EQ(DecideFire(r.flags, FireForm::Pump, r.launcherTwin), r.pump) << r.what;
    }
}
