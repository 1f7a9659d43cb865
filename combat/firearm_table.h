#pragma once
// The one table of firearm kinds the runner plays from: each kind's step lists
// and poses as its handler file gives them, and for a launcher twin the rifle
// whose lists it plays. The scene builds the game's table (scene/firearm_kinds.cpp),
// checks it when it starts and hands it to every unit's attack logic; the dry run
// reads a table too.
#include <array>
#include <initializer_list>
#include <vector>

#include "combat/step_lists.h"
#include "units/bot_base.h"

namespace combat {

struct FirearmKind {
    units::BotType kind = units::BotType::MELEE;
    KindSteps steps{};
    // A launcher twin names the rifle whose lists it plays where it has none of
    // its own; every other kind names itself.
    units::BotType partner = kind;
};

class FirearmTable {
public:
    FirearmTable() = default;
    // A kind given twice keeps its first entry; the later ones are noted in Repeated().
    FirearmTable(std::initializer_list<FirearmKind> kinds);

    // nullptr for a kind the table does not list.
    const FirearmKind* Find(units::BotType kind) const;
    FirearmKind* Find(units::BotType kind);
    const std::vector<units::BotType>& Repeated() const { return repeated_; }

    // The list `kind` plays in `slot`: its own, else a launcher twin's rifle's; a
    // Type2 slot without one plays the first list, told the hand. Empty where the
    // table has none.
    StepList ListFor(units::BotType kind, Slot slot) const;
    // nullptr where the table gives `kind` no poses.
    const PoseSet* PosesOf(units::BotType kind) const;
    // The kind whose lists and entry points serve `kind`: a launcher twin's rifle, else itself.
    units::BotType PartnerOf(units::BotType kind) const;
    bool IsLauncherTwin(units::BotType kind) const { return PartnerOf(kind) != kind; }

private:
    std::array<FirearmKind, units::BotBase::kTypeCount> kinds_{};
    std::array<bool, units::BotBase::kTypeCount> listed_{};
    std::vector<units::BotType> repeated_;
};

}  // namespace combat
