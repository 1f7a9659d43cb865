/*
 * Fills an array indexed by kind once, then answers every lookup from it. The lookups go through
 * Find, so an unlisted kind yields null, an empty list or itself as partner. Lists fall back from
 * a kind to its partner one slot at a time.
 */
#include "combat/firearm_table.h"

namespace combat {
namespace {

bool InRange(units::BotType kind) {
    const int i = units::Index(kind);
    return i >= 0 && i < units::BotBase::kTypeCount;
}

}  // namespace

FirearmTable::FirearmTable(std::initializer_list<FirearmKind> kinds) {
    for (const FirearmKind& k : kinds) {
        // Dropped silently: an out-of-range kind does not appear in repeated_.
        if (!InRange(k.kind)) continue;
        const int i = units::Index(k.kind);
        if (listed_[i]) {
            repeated_.push_back(k.kind);
            continue;
        }
        kinds_[i] = k;
        listed_[i] = true;
    }
}

const FirearmKind* FirearmTable::Find(units::BotType kind) const {
    return InRange(kind) && listed_[units::Index(kind)] ? &kinds_[units::Index(kind)] : nullptr;
}

FirearmKind* FirearmTable::Find(units::BotType kind) {
    return InRange(kind) && listed_[units::Index(kind)] ? &kinds_[units::Index(kind)] : nullptr;
}

StepList FirearmTable::ListFor(units::BotType kind, Slot slot) const {
    for (units::BotType k : {kind, PartnerOf(kind)})
        if (const FirearmKind* entry = Find(k))
            if (StepList list = entry->steps.lists.Of(slot); !list.empty()) return list;
    // Reached only when neither the kind nor its partner has the Type2 list, so a partner's Type2
    // list wins over the kind's own first list.
    if (slot == Slot::ReadyType2) return ListFor(kind, Slot::Ready);
    if (slot == Slot::RechargeType2) return ListFor(kind, Slot::Recharge);
    return {};
}

const PoseSet* FirearmTable::PosesOf(units::BotType kind) const {
    const FirearmKind* entry = Find(kind);
    return entry ? entry->steps.poses : nullptr;
}

units::BotType FirearmTable::PartnerOf(units::BotType kind) const {
    const FirearmKind* entry = Find(kind);
    return entry ? entry->partner : kind;
}

}  // namespace combat
