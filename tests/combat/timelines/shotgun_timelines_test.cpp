// The shotguns' step lists against their tables: the pump guns M590 and M590PSA
// (the same rows; the M590PSA waits less in a few), M870 (two load orders from
// empty) and MR133, and the automatic M12K. A pump loads shell by shell: with
// nothing in sight each shell is followed by the next until the tube is full.
// Seconds count the waits before the step; a magazine reload's count from the
// end of its DelayTime wait, an action cycle's are those of a cycle of 1 s.
#include <array>

#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

// --- M590 and M590PSA: written as M590 | M590PSA where the waits differ

constexpr Row kM590ReadyRows[] = {
    Sound(0.2f, "PlayM590Reload", 0),  // 3
    Picture(0.3f, R::PumpBack),        // 4
    Sound(0.4f, "PlayM590Reload", 1),  // 5
    Picture(0.5f, R::Normal),          // 6
    Done(0.8f),                        // 8
};
constexpr Wait kM590ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}};
// The rack of the ready list moved 0.4 s later, with the spent case leaving as the pump comes
// back. The M590PSA uses this list and the ready list unchanged.
constexpr Row kM590PumpRows[] = {
    Sound(0.6f, "PlayM590Reload", 0),                                // 3
    Picture(0.7f, R::PumpBack), Casing(0.7f, "SpawnShotgunShell"),   // 4
    Sound(0.8f, "PlayM590Reload", 1),                                // 5
    Picture(0.9f, R::Normal),                                        // 6
    Done(1.2f),                                                      // 8
};
// Differs from the ready waits just in its first entry, 0.5 in place of 0.1, so each row is the
// ready row plus 0.4.
constexpr Wait kM590PumpWaits[] = {{0.5f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}};
// Pump back (the last case out), one shell through the open action, pump forward.
constexpr Row kM590ReloadRows[] = {
    Sound(0.7f, "PlayM590Reload", 0),                                // 3
    Picture(0.8f, R::PumpBack), Casing(0.8f, "SpawnShotgunShell"),   // 4
    Sound(1.4f, "PlayM590LoadAmmo", 0),                              // 6
    AddRounds(1.5f, 1),                                              // 7
    Sound(2.0f, "PlayM590Reload", 1),                                // 9
    Picture(2.1f, R::Normal),                                        // 10
    Next(2.3f).When(If::GoesOn),                                     // 11
    Done(2.4f),                                                      // 12
};
// Ten waits lead to 2.3 s, where a load that goes on leaves through Next. The last one is taken
// only when loading closes, and brings Done to 2.4. Row 7, where the shell is counted, is 0.5 +
// 0.2 + 0.1 + 0.2 + 0.4 + 0.1 = 1.5.
constexpr Wait kM590ReloadWaits[] = {
    {0.5f}, {0.2f}, {0.1f}, {0.2f}, {0.4f}, {0.1f}, {0.4f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Closes}
};
constexpr Row kM590PSAReloadRows[] = {
    Sound(0.6f, "PlayM590Reload", 0),                                // 3
    Picture(0.7f, R::PumpBack), Casing(0.7f, "SpawnShotgunShell"),   // 4
    Sound(1.2f, "PlayM590LoadAmmo", 0),                              // 6
    AddRounds(1.3f, 1),                                              // 7
    Sound(1.7f, "PlayM590Reload", 1),                                // 9
    Picture(1.8f, R::Normal),                                        // 10
    Next(2.0f).When(If::GoesOn),                                     // 11
    Done(2.1f),                                                      // 12
};
// The second, fifth and seventh waits are each 0.1 s shorter than the M590's. The gap therefore
// grows along the list: 0.1 s at the pump sound, 0.2 s at the shell and 0.3 s from row 9 to the
// end.
constexpr Wait kM590PSAReloadWaits[] = {
    {0.5f}, {0.1f}, {0.1f}, {0.2f}, {0.3f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Closes}
};
// The first shell of a top-up. It leaves the action alone, so there is no pump picture and no
// casing. If the tube takes more, Next leads to the loop list at 1.1 s; otherwise three closing
// waits follow.
constexpr Row kM590StartLoadRows[] = {
    Sound(0.7f, "PlayM590LoadAmmo", 0),  // 5
    AddRounds(0.9f, 1),                  // 7
    Next(1.1f).When(If::GoesOn),         // 8
    Done(1.5f),                          // 11
};
// The seven waits open to both cases add up to 1.1. Closing adds 0.1 + 0.2 + 0.1 = 0.4 and gives
// the 1.5 of Done.
constexpr Wait kM590StartLoadWaits[] = {
    {0.1f}, {0.2f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Closes}, {0.2f, If::Closes},
    {0.1f, If::Closes}
};
// Stands for each shell after the first, whether the first came from a reload or a top-up. It can
// follow itself, so a long load is this list repeated until one run of it closes.
constexpr Row kM590LoopRows[] = {
    Sound(0.4f, "PlayM590LoadAmmo", 0),  // 4
    AddRounds(0.6f, 1),                  // 6
    Next(0.8f).When(If::GoesOn),         // 7
    Done(1.2f),                          // 10
};
// A shell that goes on costs 0.8 s and the closing one 1.2 s. Three loops in a row thus take 0.8 +
// 0.8 + 1.2 = 2.8 s.
constexpr Wait kM590LoopWaits[] = {
    {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Closes}, {0.2f, If::Closes}, {0.1f, If::Closes}
};

// --- M870: the pump and every reload wait 0.4 s first

constexpr Row kM870ReadyRows[] = {
    Sound(0.2f, "PlayM870Reload", 0),  // 3
    Picture(0.3f, R::PumpBack),        // 4
    Sound(0.4f, "PlayM870Reload", 1),  // 5
    Picture(0.5f, R::Normal),          // 6
    Done(0.8f),                        // 8
};
constexpr Wait kM870ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}};
// Each row falls 0.1 s earlier than in the M590's pump, because the first wait is 0.4 s and not
// 0.5 s. The other waits are equal.
constexpr Row kM870PumpRows[] = {
    Sound(0.5f, "PlayM870Reload", 0),                                // 3
    Picture(0.6f, R::PumpBack), Casing(0.6f, "SpawnShotgunShell"),   // 4
    Sound(0.7f, "PlayM870Reload", 1),                                // 5
    Picture(0.8f, R::Normal),                                        // 6
    Done(1.1f),                                                      // 8
};
constexpr Wait kM870PumpWaits[] = {{0.4f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}};
// Type 0: the action first (A3 to A10); any other Type: the tube first (T3 to T12).
constexpr Row kM870ReloadRows[] = {
    Sound(0.5f, "PlayM870Reload", 0).When(If::Type0),                                            // A3
    Picture(0.6f, R::PumpBack).When(If::Type0), Casing(0.6f, "SpawnShotgunShell").When(If::Type0),  // A4
    Sound(1.0f, "PlayM590LoadAmmo", 0).When(If::Type0),                                          // A6
    AddRounds(1.1f, 1).When(If::Type0),                                                          // A7
    Sound(1.5f, "PlayM870Reload", 1).When(If::Type0),                                            // A9
    Sound(0.7f, "PlayM590LoadAmmo", 0).When(If::Type1),                                          // T4
    AddRounds(0.9f, 1).When(If::Type1),                                                          // T6
    Sound(1.3f, "PlayM870Reload", 0).When(If::Type1),                                            // T9
    Picture(1.4f, R::PumpBack).When(If::Type1), Casing(1.4f, "SpawnShotgunShell").When(If::Type1),  // T10
    Sound(1.5f, "PlayM870Reload", 1).When(If::Type1),                                            // T11
    Picture(1.6f, R::Normal),                                                                    // A10, T12
    Next(1.8f).When(If::GoesOn),                                                                 // closing 1
    Done(1.9f),                                                                                  // closing 2
};
// Just the first two waits are shared, 0.5 s in all. Type0 then adds eight of its own and Type1
// ten, but each set sums to 1.3, so both orders meet at 1.8 for Next, and closing adds 0.1. The
// rows above keep time order only within one Type: 0.7 of the tube order stands after 1.5 of the
// other.
constexpr Wait kM870ReloadWaits[] = {
    {0.4f}, {0.1f}, {0.1f, If::Type0}, {0.2f, If::Type0}, {0.2f, If::Type0}, {0.1f, If::Type0},
    {0.3f, If::Type0}, {0.1f, If::Type0}, {0.1f, If::Type0}, {0.2f, If::Type0}, {0.2f, If::Type1},
    {0.1f, If::Type1}, {0.1f, If::Type1}, {0.2f, If::Type1}, {0.1f, If::Type1}, {0.1f, If::Type1},
    {0.1f, If::Type1}, {0.1f, If::Type1}, {0.1f, If::Type1}, {0.2f, If::Type1}, {0.1f, If::Closes}
};
// The top-up and further shells of the M590PSA, M870 and MR133: the same rows
// and waits.
constexpr Row kShortStartLoadRows[] = {
    Sound(0.5f, "PlayM590LoadAmmo", 0),  // 5
    AddRounds(0.7f, 1),                  // 7
    Next(0.9f).When(If::GoesOn),         // 8
    Done(1.3f),                          // 11
};
// The fourth wait is 0.1 s where the M590's is 0.3 s. That pulls the sound, the shell and both
// endings forward by 0.2 s, for example Next from 1.1 to 0.9.
constexpr Wait kShortStartLoadWaits[] = {
    {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Closes}, {0.2f, If::Closes},
    {0.1f, If::Closes}
};
// A change here touches three guns at once, and in a long load the change adds up with each
// further shell.
constexpr Row kShortLoopRows[] = {
    Sound(0.3f, "PlayM590LoadAmmo", 0),  // 4
    AddRounds(0.5f, 1),                  // 6
    Next(0.7f).When(If::GoesOn),         // 7
    Done(1.1f),                          // 10
};
// The third wait is 0.1 s against 0.2 s in the M590's loop, so a shell that goes on takes 0.7 s
// and the last one 1.1 s.
constexpr Wait kShortLoopWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Closes}, {0.2f, If::Closes}, {0.1f, If::Closes}
};

// --- MR133: the pump-forward sound comes with the pump-back picture; its
// reload from empty loads the tube first.

constexpr Row kMR133ReadyRows[] = {
    Sound(0.2f, "PlayMR133Reload", 0),                                   // 3
    Picture(0.3f, R::PumpBack), Sound(0.3f, "PlayMR133Reload", 1),       // 4
    Picture(0.5f, R::Normal),                                            // 5
    Done(0.8f),                                                          // 7
};
constexpr Wait kMR133ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.2f}, {0.1f}};
// Three things happen at 0.6 s: the pump is shown back, the case leaves and the forward sound
// starts. The picture goes back to normal 0.2 s later.
constexpr Row kMR133PumpRows[] = {
    Sound(0.5f, "PlayMR133Reload", 0),                                                                // 3
    Picture(0.6f, R::PumpBack), Casing(0.6f, "SpawnShotgunShell"), Sound(0.6f, "PlayMR133Reload", 1),  // 4
    Picture(0.8f, R::Normal),                                                                         // 5
    Done(1.1f),                                                                                       // 7
};
constexpr Wait kMR133PumpWaits[] = {{0.4f}, {0.1f}, {0.1f}, {0.2f}, {0.2f}, {0.1f}};
// The shell counts at 1.0 s, before the pump moves at 1.4 s, the reverse of the M590. The old case
// leaves at 1.5 s, after the new shell is already in the tube.
constexpr Row kMR133ReloadRows[] = {
    Sound(0.8f, "PlayM590LoadAmmo", 0),                                                               // 5
    AddRounds(1.0f, 1),                                                                               // 7
    Sound(1.4f, "PlayMR133Reload", 0),                                                                // 10
    Picture(1.5f, R::PumpBack), Casing(1.5f, "SpawnShotgunShell"), Sound(1.5f, "PlayMR133Reload", 1),  // 11
    Picture(1.7f, R::Normal),                                                                         // 12
    Next(1.9f).When(If::GoesOn),                                                                      // 13
    Done(2.0f),                                                                                       // 14
};
// Twelve waits add up to the 1.9 of Next. The thirteenth needs the load to close and makes 2.0.
constexpr Wait kMR133ReloadWaits[] = {
    {0.4f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.2f},
    {0.1f, If::Closes}
};

// What sets one pump gun apart from another: its lists, its fill limits and its load orders. The
// lists are held by pointer, so two guns can name the same one; these pointers lead to constants
// of this file.
struct PumpKind {
    BotType kind;
    // The rounds in the tube when the Ready chain starts. In the table it equals the threshold,
    // one short of where loading stops.
    int startLoad;
    int threshold;  // loading goes on while the tube holds at most this
    const List* ready;
    const List* pump;
    const List* reload;
    // Plays the first shell of a top-up only. The shells behind it come from the loop list.
    const List* startLoadList;
    const List* loop;
    std::vector<int> loadOrders;  // the Types of a reload from empty
};

constexpr List kM590Ready{"M590Ready", kM590ReadyRows, kM590ReadyWaits};
constexpr List kM590Pump{"M590Pump", kM590PumpRows, kM590PumpWaits};
constexpr List kM590Reload{"M590Reload", kM590ReloadRows, kM590ReloadWaits};
constexpr List kM590PSAReload{"M590PSAReload", kM590PSAReloadRows, kM590PSAReloadWaits};
constexpr List kM590StartLoad{"M590StartLoad", kM590StartLoadRows, kM590StartLoadWaits};
// The M590PSA has its own names for the short rows, while the MR133 takes the lists named after
// the M870.
constexpr List kM590PSAStartLoad{"M590PSAStartLoad", kShortStartLoadRows, kShortStartLoadWaits};
constexpr List kM590Loop{"M590LoadAmmoLoop", kM590LoopRows, kM590LoopWaits};
constexpr List kM590PSALoop{"M590PSALoadAmmoLoop", kShortLoopRows, kShortLoopWaits};
constexpr List kM870Ready{"M870Ready", kM870ReadyRows, kM870ReadyWaits};
constexpr List kM870Pump{"M870Pump", kM870PumpRows, kM870PumpWaits};
constexpr List kM870Reload{"M870Reload", kM870ReloadRows, kM870ReloadWaits};
constexpr List kShortStartLoad{"M870StartLoad", kShortStartLoadRows, kShortStartLoadWaits};
constexpr List kShortLoop{"M870LoadAmmoLoop", kShortLoopRows, kShortLoopWaits};
constexpr List kMR133Ready{"MR133Ready", kMR133ReadyRows, kMR133ReadyWaits};
constexpr List kMR133Pump{"MR133Pump", kMR133PumpRows, kMR133PumpWaits};
constexpr List kMR133Reload{"MR133Reload", kMR133ReloadRows, kMR133ReloadWaits};

// A loading list with the shells that follow it while nothing is in sight.
void LoadUntilFull(std::vector<Leg>& legs, const PumpKind& k, Leg first, int rounds) {
    // The count goes up before the comparison, so the flag looks at the tube with this shell in
    // it. With a threshold of 8, the shell that makes 8 still goes on and the one that makes 9
    // closes.
    first.goesOn = ++rounds <= k.threshold;
    // The first leg goes in before the loop because the loop reads the last leg's flag. From 0
    // rounds with a threshold of 8 this gives nine legs: the reload and eight loops. The counter
    // rises with each leg, so the loop ends.
    legs.push_back(first);
    while (legs.back().goesOn) legs.push_back({.list = k.loop, .goesOn = ++rounds <= k.threshold});
}

// Ready, a pump, the reload from empty in each load order, and top-ups of one
// shell (at the threshold) and of three.
std::vector<Chain> PumpChains(const PumpKind& k) {
    std::vector<Chain> c;
    // Ready and Pump are single lists that load nothing, so each chain has one leg.
    c.push_back({k.kind, "Ready", Slot::Ready, {}, {k.startLoad, true, 0}, {{.list = k.ready}}});
    // Half the threshold gives 4, 2 or 3 rounds for the guns in the table, so the pump is checked
    // with a tube neither empty nor full.
    c.push_back({k.kind, "Pump", Slot::Pump, {}, {k.threshold / 2, false, 0}, {{.list = k.pump}}});
    for (int type : k.loadOrders) {
        Chain reload{k.kind, fmt::format("Reload from empty, order {}", type), Slot::EmptyLoad, {.type = type}, {0, false, 0}, {}};
        // The count starts at 0 and the reload list brings in the first shell itself, so an M870
        // with threshold 4 gets the reload and four loops, five shells in all. The Type is set on
        // the first leg alone; the loops have no order.
        LoadUntilFull(reload.legs, k, {.list = k.reload, .type = type}, 0);
        c.push_back(reload);
    }
    // From the threshold one shell closes the load at once: 8 becomes 9. From two below it 6
    // becomes 7, 8 and then 9, which takes in a first leg that goes on, a middle loop and a
    // closing one. The threshold has to be at least 2 for the start to stay at zero or above.
    for (int from : {k.threshold, k.threshold - 2}) {
        Chain top{k.kind, fmt::format("StartLoad from {}", from), Slot::StartLoad, {}, {from, true, 0}, {}};
        LoadUntilFull(top.legs, k, {.list = k.startLoadList}, from);
        c.push_back(top);
    }
    return c;
}

// Const and not constexpr, since each entry owns a vector of load orders. The M870 alone lists two
// orders and so gets a second reload chain; for the others a single Type 0 is enough.
const PumpKind kPumps[] = {
    {BotType::M590, 8, 8, &kM590Ready, &kM590Pump, &kM590Reload, &kM590StartLoad, &kM590Loop, {0}},
    {BotType::M590PSA, 8, 8, &kM590Ready, &kM590Pump, &kM590PSAReload, &kM590PSAStartLoad, &kM590PSALoop, {0}},
    {BotType::M870, 4, 4, &kM870Ready, &kM870Pump, &kM870Reload, &kShortStartLoad, &kShortLoop, {0, 1}},
    {BotType::MR133, 6, 6, &kMR133Ready, &kMR133Pump, &kMR133Reload, &kShortStartLoad, &kShortLoop, {0}},
};

// --- M12K: Ready and Recharge come as Type1 (HandB racks) and Type2 (HandA)

// Both Ready lists and both Recharge lists rack with the same sounds and
// pictures at the same seconds; their waits differ on the way (ReadyType1's
// steps are numbered).
constexpr Row kM12KRackRows[] = {
    Sound(0.3f, "PlayM12KBolt", 0),  // 3
    Picture(0.4f, R::BoltBack),      // 4
    Sound(0.5f, "PlayM12KBolt", 1),  // 5
    Picture(0.6f, R::Normal),        // 6
    Done(1.2f),                      // 10
};
// Nine waits where Type2 has ten: the single 0.2 in second place covers the two 0.1 waits there.
// Both reach the bolt sound at 0.3 s and Done at 1.2 s, which is why they can share rows.
constexpr Wait kM12KReadyType1Waits[] = {{0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.2f}};
constexpr Wait kM12KReadyType2Waits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.2f}
};
// The bolt closes whether rounds are left or not, so the M12K has no hold-open and its normal
// picture needs no condition.
constexpr Row kM12KCycleRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "SpawnShotgunShell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                            // 3
};
// The bolt goes back and forward in full even when empty, as there is no hold-open. The rounds
// decide just the ending at 2.5 s: Done, or Next to go on.
constexpr Row kM12KFixRows[] = {
    Sound(1.6f, "PlayM12KBolt", 0),                                 // 5
    Picture(1.7f, R::BoltBack), Casing(1.7f, "SpawnShotgunShell"),  // 6
    Sound(1.8f, "PlayM12KBolt", 1),                                 // 7
    Picture(1.9f, R::Normal),                                       // 8
    Done(2.5f).When(If::Rounds), Next(2.5f).When(If::Empty),        // 12
};
// Row 5 comes after four waits, 1.0 + 0.1 + 0.1 + 0.4 = 1.6. The eleven together make 2.5 in both
// cases.
constexpr Wait kM12KFixWaits[] = {
    {1.0f}, {0.1f}, {0.1f}, {0.4f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}
};
// The magazine holds 5, so Type1 ends with 1 + 5 = 6 rounds and Type0 with 5. The bolt is shown
// closed for both, and Type0 goes on through Next to be racked.
constexpr Row kM12KReloadRows[] = {
    Sound(0.1f, "PlayM12KMagazine", 0),                                                    // 3
    Sound(0.2f, "PlayM12KMagazine", 1), Picture(0.2f, R::MagazineOut),                     // 4
    Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),
    Sound(1.5f, "PlayM12KMagazine", 2),                                                    // 8
    Picture(1.6f, R::Normal), AddRounds(1.6f, 5).When(If::Type1), Rounds(1.6f, 5).When(If::Type0),  // 9
    Next(2.2f).When(If::Type0),                                                            // 12
    Done(2.3f),                                                                            // 13
};
// The first wait already leads to row 3, and the ten that both Types share add up to 2.2. The last
// is for Type1 alone and gives 2.3.
constexpr Wait kM12KReloadWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.8f}, {0.1f}, {0.1f}, {0.3f}, {0.1f}, {0.2f}, {0.1f, If::Type1}
};
// RechargeType1 and RechargeType2 differ only in the hand that racks.
constexpr Wait kM12KRechargeWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}
};
constexpr List kM12KReadyType1{"M12KReadyType1", kM12KRackRows, kM12KReadyType1Waits};
constexpr List kM12KReadyType2{"M12KReadyType2", kM12KRackRows, kM12KReadyType2Waits};
constexpr List kM12KCycle{"M12KAutoRecharge", kM12KCycleRows, kHalfCycles};
constexpr List kM12KFix{"M12KFixMalfunction", kM12KFixRows, kM12KFixWaits};
// The only shotgun list built with true, as the pump reloads have no DelayTime wait before them:
// their seconds include the opening 0.5 or 0.4 s.
constexpr List kM12KReload{"M12KReload", kM12KReloadRows, kM12KReloadWaits, true};
constexpr List kM12KRecharge{"M12KRecharge", kM12KRackRows, kM12KRechargeWaits};

// Two different ready lists, but the same recharge list in both slots, because the hand that racks
// does not show in rows or waits. Should the two recharges ever differ in time, the second slot
// needs a list of its own.
const MagazineKind kM12K{BotType::M12K, 5, Readies::ByType, {&kM12KReadyType1, &kM12KReadyType2}, &kM12KCycle,
                         &kM12KReload, {&kM12KRecharge, &kM12KRecharge}, &kM12KFix, 0.5f};

}  // namespace

// Builds the chains for one gun at a time, so a load from empty is followed to its closing shell
// with that gun's own threshold.
TEST(StepTimelines, PumpShotguns) {
    for (const PumpKind& k : kPumps) ExpectTimelines(PumpChains(k));
}

// The M12K is fed by a magazine, so it goes through the same chain builder as the rifles and not
// through PumpChains.
TEST(StepTimelines, AutomaticShotgun) { ExpectTimelines(MagazineChains(kM12K)); }
