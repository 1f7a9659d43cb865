// The bolt-action rifles' step lists against their tables: M24 and M24PSA (the
// same rows; the M24PSA's magazine holds 10) and the SV98 with its own rows.
// Every chain an empty rifle runs ejects the one case of its last shot in a bolt
// list. Seconds count the waits before the row; the bolt and magazine lists'
// count from the end of their DelayTime wait.
#include <array>

#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

// --- M24 and M24PSA

constexpr Row kM24ReadyRows[] = {
    Sound(0.1f, "PlayM24Bolt", 0),                               // 1
    Picture(0.2f, R::HandleUp), Sound(0.2f, "PlayM24Bolt", 1),   // 3
    Picture(0.3f, R::BoltBack),                                  // 4
    Sound(0.45f, "PlayM24Bolt", 2),                              // 5
    Picture(0.55f, R::HandleUp),                                 // 6
    Sound(0.6f, "PlayM24Bolt", 3),                               // 7
    Picture(0.7f, R::Normal),                                    // 8
    Done(1.0f),                                                  // 11
};
// One entry per wait, in the order the steps run; a row's time is the sum of the waits before it,
// and its trailing number is how many there are. The third row group, at 0.3, follows four waits:
// 0.1 + 0.05 + 0.05 + 0.1. The last three waits carry no row until Done, yet they count towards
// its 1.0 s, so changing any entry shifts every later row.
constexpr Wait kM24ReadyWaits[] = {
    {0.1f}, {0.05f}, {0.05f}, {0.1f}, {0.15f}, {0.1f}, {0.05f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}
};
// TheType 0 closes the bolt again; 1 leaves it open and hands over to the
// magazine change with BoltOpen.
constexpr Row kM24RechargeRows[] = {
    Sound(0.0f, "PlayM24Bolt", 0),                                                   // 1
    Picture(0.1f, R::HandleUp), Sound(0.1f, "PlayM24Bolt", 1),                       // 3
    Picture(0.2f, R::BoltBack), Casing(0.2f, "Spawn762x51Shell"),                    // 4
    Next(0.6f).When(If::Type1),                                                      // 8
    Sound(0.35f, "PlayM24Bolt", 2),                                                  // 5
    Picture(0.45f, R::HandleUp),                                                     // 6
    Sound(0.5f, "PlayM24Bolt", 3),                                                   // 7
    Picture(0.6f, R::Normal),                                                        // 8
    Done(0.9f),                                                                      // 11
};
// The first four waits are common to both types and sum to 0.35 s; then the list forks. Type 0
// adds 0.55 s and is done at 0.9, Type 1 adds 0.05 + 0.1 + 0.1 and hands over at 0.6. The
// DelayTime wait is not listed here, which is why the row at 0.0 is already numbered 1.
constexpr Wait kM24RechargeWaits[] = {
    {0.05f}, {0.05f}, {0.1f}, {0.15f}, {0.1f, If::Type0}, {0.05f, If::Type0}, {0.1f, If::Type0},
    {0.1f, If::Type0}, {0.1f, If::Type0}, {0.1f, If::Type0}, {0.05f, If::Type1}, {0.1f, If::Type1},
    {0.1f, If::Type1}
};
// Three paths share these rows. Type 1 leaves one round at 0.3 and adds the magazine at 2.0, so a
// magazine of 5 gives 1 + 5 = 6. Type 0 goes to 0 and is then set to the full magazine. With the
// bolt closed it hands over at 2.6, with the bolt open it carries on to close it. The rows after
// Next and Done have no condition because the other two paths have ended by then, so their order
// matters.
constexpr auto M24ReloadRows(int magazine) {
    return std::array{
        Sound(0.1f, "PlayM24Magazine", 0),                                                          // 2
        Picture(0.3f, R::MagazineOut).When(If::Type1), Rounds(0.3f, 1).When(If::Type1),             // 3
        Picture(0.3f, R::MagazineOutBoltBack).When(If::Type0, If::Open),
        Picture(0.3f, R::MagazineOut).When(If::Type0, If::Closed), Rounds(0.3f, 0).When(If::Type0),
        Sound(1.8f, "PlayM24Magazine", 1),                                                          // 6
        Picture(2.0f, R::Normal).When(If::Type1), AddRounds(2.0f, magazine).When(If::Type1),        // 7
        Picture(2.0f, R::BoltBack).When(If::Type0, If::Open),
        Picture(2.0f, R::Normal).When(If::Type0, If::Closed), Rounds(2.0f, magazine).When(If::Type0),
        Next(2.6f).When(If::Type0, If::Closed),                                                     // 10
        Done(2.7f).When(If::Type1),                                                                 // 11
        Sound(2.6f, "PlayM24Bolt", 2),                                                              // 10
        Picture(2.7f, R::HandleUp), Sound(2.7f, "PlayM24Bolt", 3),                                  // 11
        Picture(2.8f, R::Normal),                                                                   // 12
        Done(3.25f),                                                                                // 15
    };
}
constexpr auto kM24ReloadRows = M24ReloadRows(5);
// Nine common waits sum to 2.6 s, where Type 0 with a closed bolt stops. The open bolt adds five
// more, 0.65 s in all, to reach Done at 3.25; Type 1 adds a single 0.1 and is done at 2.7.
constexpr Wait kM24ReloadWaits[] = {
    {0.1f}, {0.2f}, {0.4f}, {1.0f}, {0.1f}, {0.2f}, {0.4f}, {0.1f}, {0.1f}, {0.1f, If::Type0, If::Open},
    {0.1f, If::Type0, If::Open}, {0.15f, If::Type0, If::Open}, {0.2f, If::Type0, If::Open},
    {0.1f, If::Type0, If::Open}, {0.1f, If::Type1}
};
// The tactical path ends with 1 + 10 = 11 rounds here, the empty one with 10.
constexpr auto kM24PSAReloadRows = M24ReloadRows(10);
constexpr List kM24Ready{"M24Ready", kM24ReadyRows, kM24ReadyWaits};
// The closing true goes with the lists that begin with a DelayTime wait; the ready lists have none
// and leave it out.
constexpr List kM24Recharge{"M24Recharge", kM24RechargeRows, kM24RechargeWaits, true};
constexpr List kM24Reload{"M24Reload", kM24ReloadRows, kM24ReloadWaits, true};
// Takes the M24's waits unchanged, since the magazine size alters round counts but no times.
constexpr List kM24PSAReload{"M24PSAReload", kM24PSAReloadRows, kM24ReloadWaits, true};

// --- SV98: no handle sounds; the first bolt sound one step later

constexpr Row kSV98ReadyRows[] = {
    Sound(0.2f, "PlaySV98Bolt", 0),  // 2
    Picture(0.25f, R::HandleUp),     // 3
    Picture(0.35f, R::BoltBack),     // 4
    Sound(0.5f, "PlaySV98Bolt", 1),  // 5
    Picture(0.6f, R::HandleUp),      // 6
    Picture(0.7f, R::Normal),        // 7
    Done(1.0f),                      // 10
};
constexpr Wait kSV98ReadyWaits[] = {
    {0.1f}, {0.1f}, {0.05f}, {0.1f}, {0.15f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}
};
// The Type 1 handover at 0.65 stands before the earlier-timed sound at 0.4 because it ends that
// path; what follows belongs to Type 0. The case is ejected before the fork, so both types eject
// it.
constexpr Row kSV98RechargeRows[] = {
    Sound(0.1f, "PlaySV98Bolt", 0),                                   // 2
    Picture(0.15f, R::HandleUp),                                      // 3
    Picture(0.25f, R::BoltBack), Casing(0.25f, "Spawn762x54rShell"),  // 4
    Next(0.65f).When(If::Type1),                                      // 8
    Sound(0.4f, "PlaySV98Bolt", 1),                                   // 5
    Picture(0.5f, R::HandleUp),                                       // 9
    Picture(0.6f, R::Normal),                                         // 10
    Done(0.9f),                                                       // 13
};
// Type 1's three waits come first here, and the trailing row numbers 9, 10 and 13 count them
// although a Type 0 run skips them. In seconds that run is 0.4 + 0.1 = 0.5 for the handle picture
// and 0.4 + 5 x 0.1 = 0.9 for Done.
constexpr Wait kSV98RechargeWaits[] = {
    {0.1f}, {0.05f}, {0.1f}, {0.15f}, {0.05f, If::Type1}, {0.1f, If::Type1}, {0.1f, If::Type1},
    {0.1f, If::Type0}, {0.1f, If::Type0}, {0.1f, If::Type0}, {0.1f, If::Type0}, {0.1f, If::Type0}
};
constexpr Row kSV98ReloadRows[] = {
    Sound(0.0f, "PlaySV98Magazine", 0),                                                         // 1
    Picture(0.3f, R::MagazineOut).When(If::Type1), Rounds(0.3f, 1).When(If::Type1),             // 3
    Picture(0.3f, R::MagazineOutBoltBack).When(If::Type0, If::Open),
    Picture(0.3f, R::MagazineOut).When(If::Type0, If::Closed), Rounds(0.3f, 0).When(If::Type0),
    Sound(1.7f, "PlaySV98Magazine", 1),                                                         // 5
    Picture(2.0f, R::Normal).When(If::Type1), AddRounds(2.0f, 10).When(If::Type1),              // 7
    Picture(2.0f, R::BoltBack).When(If::Type0, If::Open),
    Picture(2.0f, R::Normal).When(If::Type0, If::Closed), Rounds(2.0f, 10).When(If::Type0),
    Next(2.6f).When(If::Type0, If::Closed),                                                     // 10
    Done(2.7f).When(If::Type1),                                                                 // 15
    Sound(2.6f, "PlaySV98Bolt", 1),                                                             // 10
    Picture(2.7f, R::HandleUp),                                                                 // 11
    Picture(2.8f, R::Normal),                                                                   // 12
    Done(3.2f),                                                                                 // 15
};
// Differs from the M24's in the third open-bolt wait, 0.1 instead of 0.15, so that path is done at
// 3.2.
constexpr Wait kSV98ReloadWaits[] = {
    {0.1f}, {0.2f}, {0.4f}, {1.0f}, {0.1f}, {0.2f}, {0.4f}, {0.1f}, {0.1f}, {0.1f, If::Type0, If::Open},
    {0.1f, If::Type0, If::Open}, {0.1f, If::Type0, If::Open}, {0.2f, If::Type0, If::Open},
    {0.1f, If::Type0, If::Open}, {0.1f, If::Type1}
};
constexpr List kSV98Ready{"SV98Ready", kSV98ReadyRows, kSV98ReadyWaits};
constexpr List kSV98Recharge{"SV98Recharge", kSV98RechargeRows, kSV98RechargeWaits, true};
constexpr List kSV98Reload{"SV98Reload", kSV98ReloadRows, kSV98ReloadWaits, true};

// What sets one rifle apart in BoltChains. The pointers own nothing and refer to the constants
// above, which live as long as the program.
struct BoltKind {
    BotType kind;
    // Must agree with the round count written into the reload rows, as it also sets the chains'
    // starting rounds.
    int magazine;
    const List* ready;
    const List* recharge;
    const List* reload;
};

// Ready; the bolt cycle after a shot; both orders of reloading an empty rifle;
// tactical reloads by the watcher and by the order.
std::vector<Chain> BoltChains(const BoltKind& k) {
    // Integer division: 5 gives 2 and 10 gives 5, so a partly used rifle still has rounds.
    const int half = k.magazine / 2;
    std::vector<Chain> c;
    c.push_back({k.kind, "Ready", Slot::Ready, {}, {k.magazine, true, 0}, {{.list = k.ready}}});
    c.push_back({k.kind, "BoltCycle", Slot::Recharge, {.type = 0, .delay = 0.5f}, {half, false, 0},
                 {{.list = k.recharge, .type = 0, .delay = 0.5f}}});
    // The second list starts when the first hands over. For the M24 that is 0.5 + 0.6 = 1.1 s, and
    // the whole chain takes 1.1 + 0.1 + 3.25 = 4.45 s. The reload is expected with open set, which
    // selects its bolt-closing rows.
    c.push_back({k.kind, "OpenBoltReload", Slot::Recharge, {.type = 1, .delay = 0.5f}, {0, false, 0},
                 {{.list = k.recharge, .type = 1, .delay = 0.5f}, {.list = k.reload, .type = 0, .delay = 0.1f, .open = true}}});
    // Here the magazine comes first and the bolt cycle after it ejects the case: 0.5 + 2.6, then
    // 0.1 + 0.9, 4.1 s in all.
    c.push_back({k.kind, "ClosedBoltReload", Slot::Reload, {.type = 0, .delay = 0.5f, .boltOpen = false}, {0, false, 0},
                 {{.list = k.reload, .type = 0, .delay = 0.5f}, {.list = k.recharge, .type = 0, .delay = 0.1f}}});
    // The delay goes into the name so that the two chains can be told apart in a failure.
    for (float d : {0.5f, 0.1f})
        c.push_back({k.kind, fmt::format("TacticalReload {}", d), Slot::Reload, {.type = 1, .delay = d}, {half, true, 0},
                     {{.list = k.reload, .type = 1, .delay = d}}});
    return c;
}

// The M24PSA borrows the M24's ready and bolt lists and has its own reload for the larger
// magazine.
const BoltKind kBoltActions[] = {
    {BotType::M24, 5, &kM24Ready, &kM24Recharge, &kM24Reload},
    {BotType::M24PSA, 10, &kM24Ready, &kM24Recharge, &kM24PSAReload},
    {BotType::SV98, 10, &kSV98Ready, &kSV98Recharge, &kSV98Reload},
};

}  // namespace

// Runs the six chains of BoltChains for each rifle in the table; a new rifle is covered once it
// has a row there.
TEST(StepTimelines, BoltActionRifles) {
    for (const BoltKind& k : kBoltActions) ExpectTimelines(BoltChains(k));
}
