/*
 * Ties the firearm kinds to their step lists in one table and runs dry runs over it. The table is
 * put together once from the step makers of the four weapon headers and then shared by reference.
 * The dry run puts that same table in front of its own arguments and hands the rest on unchanged,
 * so a check reads the same lists as every other user of the table.
 */
#include "scene/firearm_kinds.h"

#include "combat/shotguns/shotgun_steps.h"
#include "weapons/precision/precision_steps.h"
#include "weapons/rifles/rifle_steps.h"
#include "weapons/smg/smg_steps.h"

namespace scene {
namespace {

using units::BotType;

combat::FirearmTable MakeGameFirearms() {
    using namespace combat::shotguns;
    using namespace smg;
    using namespace rifles;
    using namespace precision;
    // A third value names the rifle a launcher kind is paired with: M4GL brings its own steps and
    // points to M4. GL40PSA names no rifle; it simply takes the same steps as GL40.
    return {
        {BotType::M590, M590Steps()},
        {BotType::M590PSA, M590PSASteps()},
        {BotType::M870, M870Steps()},
        {BotType::MR133, MR133Steps()},
        {BotType::M12K, M12KSteps()},
        {BotType::MP5, MP5Steps()},
        {BotType::MP7A1, MP7A1Steps()},
        {BotType::MP7A2, MP7A2Steps()},
        {BotType::P90, P90Steps()},
        {BotType::PP1901, PP1901Steps()},
        {BotType::SR2M, SR2MSteps()},
        {BotType::GL40, GL40Steps()},
        {BotType::GL40PSA, GL40Steps()},
        {BotType::M16, M16Steps()},
        {BotType::M4, M4Steps()},
        {BotType::M4GL, M4GLSteps(), BotType::M4},
        {BotType::M16PSA, M16PSASteps()},
        {BotType::MK18, MK18Steps()},
        {BotType::AKM, AKMSteps()},
        {BotType::AKMGL, AKMGLSteps(), BotType::AKM},
        {BotType::AK12, AK12Steps()},
        {BotType::AK12GL, AK12GLSteps(), BotType::AK12},
        {BotType::AK105, AK105Steps()},
        {BotType::ASVAL, ASVALSteps()},
        {BotType::MK16, MK16Steps()},
        {BotType::MK16GL, MK16GLSteps(), BotType::MK16},
        {BotType::MK17, MK17Steps()},
        {BotType::M14, M14Steps()},
        {BotType::MK14, MK14Steps()},
        {BotType::M17, M17Steps()},
        {BotType::M24, M24Steps()},
        {BotType::M24PSA, M24PSASteps()},
        {BotType::SV98, SV98Steps()},
        {BotType::SVD, SVDSteps()},
        {BotType::VSS, VSSSteps()},
    };
}

}  // namespace

const combat::FirearmTable& GameFirearms() {
    // The language runs this initialiser once, even if several threads make the first call
    // together, so all callers share one object.
    static const combat::FirearmTable table = MakeGameFirearms();
    return table;
}

combat::DryRun DryRunChain(const combat::WeaponDef& def, combat::Slot slot, combat::StepArgs args,
                           combat::DryUnit unit) {
    return combat::DryRunChain(GameFirearms(), def, slot, args, unit);
}

}  // namespace scene
