// The registered step lists of the firearm kinds.
#include <array>

#include "combat/step_lists.h"

namespace combat {
namespace {

// `set` tells a registered kind from an untouched entry, since a KindSteps may itself hold empty
// lists and null poses.
struct Entry {
    bool set = false;
    KindSteps steps;
};

// Filled while handler files initialise, so it is made on first use.
std::array<Entry, units::BotBase::kTypeCount>& Book() {
    static std::array<Entry, units::BotBase::kTypeCount> book{};
    return book;
}

}  // namespace

StepList StepLists::Of(Slot s) const {
    switch (s) {
        case Slot::Ready: return ready;
        case Slot::ReadyType2: return readyType2;
        case Slot::AutoRecharge: return autoRecharge;
        case Slot::Reload: return reload;
        case Slot::Recharge: return recharge;
        case Slot::RechargeType2: return rechargeType2;
        case Slot::FixMalfunction: return fixMalfunction;
        case Slot::Pump: return pump;
        case Slot::EmptyLoad: return emptyLoad;
        case Slot::StartLoad: return startLoad;
        case Slot::LoadAmmoLoop: return loadAmmoLoop;
        case Slot::LauncherReload: return launcherReload;
        case Slot::Count: break;
    }
    return {};
}

// The first registration of a kind wins; a second one, or an index outside the table, changes
// nothing and returns false. The range is tested before Book()[i] is read. The entry copies the
// KindSteps but only the pointer to its poses, so the PoseSet must outlive the book.
bool RegisterSteps(units::BotType kind, const KindSteps& steps) {
    const int i = units::Index(kind);
    if (i < 0 || i >= static_cast<int>(Book().size()) || Book()[i].set) return false;
    Book()[i] = {true, steps};
    return true;
}

// The pointer leads into the static book and stays good, as a set entry is not overwritten.
const KindSteps* RegisteredSteps(units::BotType kind) {
    const int i = units::Index(kind);
    if (i < 0 || i >= static_cast<int>(Book().size()) || !Book()[i].set) return nullptr;
    return &Book()[i].steps;
}

}  // namespace combat
