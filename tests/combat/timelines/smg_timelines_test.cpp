// The submachine guns' step lists against their tables: every sound with its
// variant, every casing, picture and round count at the second it comes, for
// every chain their callers start. Seconds count the waits before the step; a
// reload's count from the end of its DelayTime wait, an action cycle's are those
// of a cycle of 1 s.
#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

// --- MP5

constexpr Row kMP5ReadyRows[] = {
    Sound(0.2f, "PlayMP5Bolt", 0),          // 3
    Picture(0.3f, R::BoltBack),             // 4
    Sound(0.4f, "PlayMP5Bolt", 1),          // 5
    Picture(0.5f, R::Normal),               // 6
    Done(1.0f),                             // 10
};
// Step n runs once the first n - 1 waits are over, which ties the step numbers beside the rows to
// their seconds: step 3 comes at 0.1 + 0.1 = 0.2, and step 10 at the sum of all nine waits, 1.0. A
// wait changed here moves the steps after it, so the two tables have to change together.
constexpr Wait kMP5ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}};
constexpr Row kMP5AutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn9x19Shell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                         // 3
};
// The list ends in one of two ways at the same second. With rounds left the jam is cleared and the
// chain is Done; with none the empty reload follows, so Next stands in Done's place. The casing
// leaves with the bolt at 1.4 in both cases.
constexpr Row kMP5FixRows[] = {
    Sound(1.3f, "PlayMP5Bolt", 0),                                // 3
    Picture(1.4f, R::BoltBack), Casing(1.4f, "Spawn9x19Shell"),   // 4
    Sound(1.5f, "PlayMP5Bolt", 1),                                // 5
    Picture(1.6f, R::Normal),                                     // 6
    Done(2.0f).When(If::Rounds), Next(2.0f).When(If::Empty),      // 10
};
// The first two waits hold the time a jam costs: 1.0 + 0.3 puts the first bolt sound at 1.3, where
// the ready list has it at 0.2. The seven waits of 0.1 after them reach 2.0.
constexpr Wait kMP5FixWaits[] = {{1.0f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}};
// Type1 keeps one round in the gun, Type0 starts from an empty one. The count drops to 1 or 0 with
// the old magazine; the new one adds 30 to the 1 but sets 30 for the empty gun. So 7 rounds become
// 1 and then 31, while 0 ends on 30. Type0 leaves through Next at 1.95, and only Type1 reaches
// Done.
constexpr Row kMP5ReloadRows[] = {
    Sound(0.0f, "PlayMP5Magazine", 0),                                                   // 2
    Sound(0.1f, "PlayMP5Magazine", 1), Picture(0.1f, R::MagazineOut),                    // 3
    Rounds(0.1f, 1).When(If::Type1), Rounds(0.1f, 0).When(If::Type0),
    Sound(1.4f, "PlayMP5Magazine", 2),                                                   // 6
    Picture(1.55f, R::Normal), AddRounds(1.55f, 30).When(If::Type1), Rounds(1.55f, 30).When(If::Type0),  // 7
    Next(1.95f).When(If::Type0),                                                         // 8
    Done(2.15f),                                                                         // 10
};
// The first entry is the wait after step 2, since the DelayTime wait before it is left out of the
// seconds: step 6 comes at 0.1 + 0.3 + 0.8 + 0.2 = 1.4. The last two waits are bound to Type1
// because Type0 has already handed over at step 8; unconditional, they would be expected of a list
// that has ended.
constexpr Wait kMP5ReloadWaits[] = {
    {0.1f}, {0.3f}, {0.8f}, {0.2f}, {0.15f}, {0.4f}, {0.1f, If::Type1}, {0.1f, If::Type1}
};
// Charging has one wait fewer before the bolt than the ready list, so its first sound is step 2
// and each bolt step comes 0.1 sooner. The end comes 0.2 sooner, at 0.8.
constexpr Row kMP5RechargeRows[] = {
    Sound(0.1f, "PlayMP5Bolt", 0),  // 2
    Picture(0.2f, R::BoltBack),     // 3
    Sound(0.3f, "PlayMP5Bolt", 1),  // 4
    Picture(0.4f, R::Normal),       // 5
    Done(0.8f),                     // 9
};
constexpr Wait kMP5RechargeWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}};
constexpr List kMP5Ready{"MP5Ready", kMP5ReadyRows, kMP5ReadyWaits};
constexpr List kMP5AutoRecharge{"MP5AutoRecharge", kMP5AutoRechargeRows, kHalfCycles};
constexpr List kMP5Fix{"MP5FixMalfunction", kMP5FixRows, kMP5FixWaits};
// The closing true stands on the reload lists alone, the ones whose seconds leave out the
// DelayTime wait.
constexpr List kMP5Reload{"MP5Reload", kMP5ReloadRows, kMP5ReloadWaits, true};
constexpr List kMP5Recharge{"MP5Recharge", kMP5RechargeRows, kMP5RechargeWaits};

// --- MP7A1 and MP7A2: the same steps; the twins' fetch and release waits differ

constexpr Row kMP7ReadyRows[] = {
    Sound(0.2f, "PlayMP7Bolt", 0),   // 3
    Picture(0.3f, R::HandleBack),    // 4
    Sound(0.4f, "PlayMP7Bolt", 1),   // 5
    Picture(0.5f, R::Normal),        // 6
    Done(1.0f),                      // 10
};
// The long wait is the sixth here and the last in the MP5's table. Both add up to 1.0 and no row
// falls in between, so the rows could not tell the two apart; only the waits hold the difference.
constexpr Wait kMP7ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}};
// The bolt stays back after the last round.
constexpr Row kMP7AutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn46x30Shell"),  // 2
    Picture(1.0f, R::Normal).When(If::Rounds), End(1.0f),         // 3
};
// With no round left the bolt is not released but locked back, then Reload(0, 0.2).
constexpr Row kMP7FixRows[] = {
    Sound(1.1f, "PlayMP7Bolt", 0),                                   // 3
    Picture(1.2f, R::HandleBack), Casing(1.2f, "Spawn46x30Shell"),   // 4
    Sound(1.3f, "PlayMP7Bolt", 1).When(If::Rounds),                  // 5
    Picture(1.4f, R::Normal).When(If::Rounds),                       // 6
    Done(1.8f).When(If::Rounds),                                     // 9
    Picture(2.1f, R::BoltBack), Next(2.1f),                          // 11
};
// The two conditional waits belong to the empty gun. With rounds left the list is Done at step 9,
// after 1.8 s; with none it goes on by 0.1 and 0.2 to step 11 at 2.1. Only an empty gun gets that
// far, which is why the last two rows above carry no condition.
constexpr Wait kMP7FixWaits[] = {
    {0.8f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f, If::Empty}, {0.2f, If::Empty}
};
// The pictures split by type because the last round's cycle left the bolt back. An empty gun
// therefore shows MagazineOutBoltBack, then BoltBack when the new magazine is in at 1.6, and gets
// its Normal picture only from the recharge that follows. With a round left the bolt is forward
// and Normal comes back at once.
constexpr Row kMP7A1ReloadRows[] = {
    Sound(0.0f, "PlayMPXMagazine", 0),                                                          // 2
    Sound(0.1f, "PlayMPXMagazine", 1),                                                          // 3
    Picture(0.1f, R::MagazineOut).When(If::Type1), Rounds(0.1f, 1).When(If::Type1),
    Picture(0.1f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.1f, 0).When(If::Type0),
    Sound(1.5f, "PlayMPXMagazine", 2),                                                          // 7
    Picture(1.6f, R::Normal).When(If::Type1), AddRounds(1.6f, 40).When(If::Type1),              // 8
    Picture(1.6f, R::BoltBack).When(If::Type0), Rounds(1.6f, 40).When(If::Type0),
    Next(2.0f).When(If::Type0),                                                                 // 9
    Done(2.2f),                                                                                 // 11
};
constexpr Wait kMP7A1ReloadWaits[] = {
    {0.1f}, {0.3f}, {0.8f}, {0.2f}, {0.1f}, {0.1f}, {0.4f}, {0.1f, If::Type1}, {0.1f, If::Type1}
};
constexpr Row kMP7A2ReloadRows[] = {
    Sound(0.0f, "PlayMPXMagazine", 0),                                                          // 2
    Sound(0.1f, "PlayMPXMagazine", 1),                                                          // 3
    Picture(0.1f, R::MagazineOut).When(If::Type1), Rounds(0.1f, 1).When(If::Type1),
    Picture(0.1f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.1f, 0).When(If::Type0),
    Sound(1.4f, "PlayMPXMagazine", 2),                                                          // 7
    Picture(1.5f, R::Normal).When(If::Type1), AddRounds(1.5f, 40).When(If::Type1),              // 8
    Picture(1.5f, R::BoltBack).When(If::Type0), Rounds(1.5f, 40).When(If::Type0),
    Next(1.9f).When(If::Type0),                                                                 // 9
    Done(2.1f),                                                                                 // 11
};
// Only the third wait differs from the MP7A1's, 0.7 for 0.8. It lies between taking the magazine
// out and putting the new one in, so the rows up to 0.1 agree and each later one comes 0.1 sooner,
// down to Done at 2.1 for 2.2.
constexpr Wait kMP7A2ReloadWaits[] = {
    {0.1f}, {0.3f}, {0.7f}, {0.2f}, {0.1f}, {0.1f}, {0.4f}, {0.1f, If::Type1}, {0.1f, If::Type1}
};
// The release only: no pull on the handle.
constexpr Row kMP7A1RechargeRows[] = {
    Picture(0.0f, R::Normal), Sound(0.0f, "PlayMP7Bolt", 2),  // 1
    Done(0.6f),                                               // 4
};
// Picture and sound belong to step 1, before any wait, so these waits time nothing but the end:
// 0.4 + 0.1 + 0.1 = 0.6. The twin's first wait is 0.3 and its end 0.5.
constexpr Wait kMP7A1RechargeWaits[] = {{0.4f}, {0.1f}, {0.1f}};
constexpr Row kMP7A2RechargeRows[] = {
    Picture(0.0f, R::Normal), Sound(0.0f, "PlayMP7Bolt", 2),  // 1
    Done(0.5f),                                               // 4
};
constexpr Wait kMP7A2RechargeWaits[] = {{0.3f}, {0.1f}, {0.1f}};
// The twins share the ready, cycle and jam lists and need their own only for reload and recharge.
// If one twin's timing changes in a shared list, that list has to be split first, or the other
// twin's expectation moves with it.
constexpr List kMP7Ready{"MP7Ready", kMP7ReadyRows, kMP7ReadyWaits};
constexpr List kMP7AutoRecharge{"MP7AutoRecharge", kMP7AutoRechargeRows, kHalfCycles};
constexpr List kMP7Fix{"MP7FixMalfunction", kMP7FixRows, kMP7FixWaits};
constexpr List kMP7A1Reload{"MP7A1Reload", kMP7A1ReloadRows, kMP7A1ReloadWaits, true};
constexpr List kMP7A2Reload{"MP7A2Reload", kMP7A2ReloadRows, kMP7A2ReloadWaits, true};
constexpr List kMP7A1Recharge{"MP7A1Recharge", kMP7A1RechargeRows, kMP7A1RechargeWaits};
constexpr List kMP7A2Recharge{"MP7A2Recharge", kMP7A2RechargeRows, kMP7A2RechargeWaits};

// --- P90

constexpr Row kP90ReadyRows[] = {
    Sound(0.2f, "PlayP90Bolt", 0),  // 3
    Picture(0.3f, R::BoltBack),     // 4
    Sound(0.4f, "PlayP90Bolt", 1),  // 5
    Picture(0.5f, R::Normal),       // 6
    Done(1.0f),                     // 10
};
constexpr Wait kP90ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}};
// Half a cycle, then the case: no picture swap.
constexpr Row kP90AutoRechargeRows[] = {
    Casing(0.5f, "Spawn57x28Shell"), End(0.5f),  // 2
};
// A single wait, as the list ends at the half cycle; the guns that close their bolt in a second
// half take kHalfCycles instead.
constexpr Wait kP90AutoRechargeWaits[] = {{0.5f}};
constexpr Row kP90FixRows[] = {
    Sound(1.1f, "PlayP90Bolt", 0),                                // 3
    Picture(1.2f, R::BoltBack), Casing(1.2f, "Spawn57x28Shell"),  // 4
    Sound(1.3f, "PlayP90Bolt", 1),                                // 5
    Picture(1.4f, R::Normal),                                     // 6
    Done(2.0f).When(If::Rounds), Next(2.0f).When(If::Empty),      // 10
};
// The sum is 2.0 as for the MP5, but spread differently: the bolt starts at 1.1 instead of 1.3,
// and the 0.3 lies after step 6, between the closed bolt at 1.4 and the end.
constexpr Wait kP90FixWaits[] = {{1.0f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
// The count drops at 0.2 and rises only at 1.6, so for 1.4 s the gun holds one round or none.
// Type1 ends on 1 + 50 = 51, Type0 on 50. The variants restart at step 4 because the sound there
// has another name.
constexpr Row kP90ReloadRows[] = {
    Sound(0.1f, "PlayMPXMagazine", 0),                                                    // 3
    Sound(0.2f, "PlayP90Magazine", 0), Picture(0.2f, R::MagazineOut),                     // 4
    Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),
    Sound(1.5f, "PlayP90Magazine", 1),                                                    // 8
    Picture(1.6f, R::Normal), AddRounds(1.6f, 50).When(If::Type1), Rounds(1.6f, 50).When(If::Type0),  // 9
    Next(1.8f).When(If::Type0),                                                           // 10
    Done(2.2f),                                                                           // 14
};
// Four waits are Type1's own, where the MP5 has two: Type0 hands over at step 10, at 1.8, and
// Type1 goes on by four times 0.1 to step 14 at 2.2.
constexpr Wait kP90ReloadWaits[] = {
    {0.1f}, {0.1f}, {0.4f}, {0.7f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Type1}, {0.1f, If::Type1},
    {0.1f, If::Type1}, {0.1f, If::Type1}
};
constexpr Row kP90RechargeRows[] = {
    Sound(0.3f, "PlayP90Bolt", 0),  // 4
    Picture(0.4f, R::BoltBack),     // 5
    Sound(0.5f, "PlayP90Bolt", 1),  // 6
    Picture(0.6f, R::Normal),       // 7
    Done(1.2f),                     // 11
};
constexpr Wait kP90RechargeWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}
};
constexpr List kP90Ready{"P90Ready", kP90ReadyRows, kP90ReadyWaits};
constexpr List kP90AutoRecharge{"P90AutoRecharge", kP90AutoRechargeRows, kP90AutoRechargeWaits};
constexpr List kP90Fix{"P90FixMalfunction", kP90FixRows, kP90FixWaits};
constexpr List kP90Reload{"P90Reload", kP90ReloadRows, kP90ReloadWaits, true};
constexpr List kP90Recharge{"P90Recharge", kP90RechargeRows, kP90RechargeWaits};

// --- PP1901: the five racking lists share their steps; their waits differ by
// use. Type1 (HandA racks) and Type2 (HandB) differ only in their hands.

constexpr Row kPP1901ReadyRows[] = {
    Sound(0.2f, "PlayAKMBolt", 0),  // 3
    Picture(0.3f, R::BoltBack),     // 4
    Sound(0.4f, "PlayAKMBolt", 1),  // 5
    Picture(0.5f, R::Normal),       // 6
    Done(1.0f),                     // 10
};
constexpr Wait kPP1901ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}};
constexpr Row kPP1901RechargeRows[] = {
    Sound(0.4f, "PlayAKMBolt", 0),  // 3
    Picture(0.5f, R::BoltBack),     // 4
    Sound(0.6f, "PlayAKMBolt", 1),  // 5
    Picture(0.7f, R::Normal),       // 6
    Done(1.3f),                     // 10
};
// Against the ready waits the first, second and sixth are each 0.1 longer. That moves the bolt's
// steps by 0.2 and the end by 0.3, to 1.3.
constexpr Wait kPP1901RechargeWaits[] = {{0.2f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.2f}};
constexpr Row kPP1901FixRows[] = {
    Sound(1.4f, "PlayAKMBolt", 0),                                // 3
    Picture(1.5f, R::BoltBack), Casing(1.5f, "Spawn9x19Shell"),   // 4
    Sound(1.6f, "PlayAKMBolt", 1),                                // 5
    Picture(1.7f, R::Normal),                                     // 6
    Done(2.3f).When(If::Rounds), Next(2.3f).When(If::Empty),      // 10
};
constexpr Wait kPP1901FixWaits[] = {{1.0f}, {0.4f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.2f}};
// Always back to the normal picture.
constexpr Row kPP1901AutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn9x19Shell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                         // 3
};
constexpr Row kPP1901ReloadRows[] = {
    Sound(0.0f, "PlayMPXMagazine", 0),                                                    // 2
    Sound(0.1f, "PlayMPXMagazine", 1),                                                    // 3
    Picture(0.2f, R::MagazineOut), Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),  // 4
    Sound(1.4f, "PlayMPXMagazine", 2),                                                    // 7
    Picture(1.5f, R::Normal), AddRounds(1.5f, 30).When(If::Type1), Rounds(1.5f, 30).When(If::Type0),  // 8
    Next(1.7f).When(If::Type0),                                                           // 9
    Done(2.2f),                                                                           // 13
};
// Type0 leaves at step 9, at 1.7. The four waits left to Type1 are not equal: 0.1 + 0.1 + 0.1 +
// 0.2 brings step 13 to 2.2.
constexpr Wait kPP1901ReloadWaits[] = {
    {0.1f}, {0.1f}, {0.3f}, {0.8f}, {0.1f}, {0.1f}, {0.2f}, {0.1f, If::Type1}, {0.1f, If::Type1},
    {0.1f, If::Type1}, {0.2f, If::Type1}
};
constexpr List kPP1901Ready{"PP1901Ready", kPP1901ReadyRows, kPP1901ReadyWaits};
constexpr List kPP1901Recharge{"PP1901Recharge", kPP1901RechargeRows, kPP1901RechargeWaits};
constexpr List kPP1901Fix{"PP1901FixMalfunction", kPP1901FixRows, kPP1901FixWaits};
constexpr List kPP1901AutoRecharge{"PP1901AutoRecharge", kPP1901AutoRechargeRows, kHalfCycles};
constexpr List kPP1901Reload{"PP1901Reload", kPP1901ReloadRows, kPP1901ReloadWaits, true};

// --- SR2M

constexpr Row kSR2MReadyRows[] = {
    Sound(0.2f, "PlayAKMBolt", 0),  // 3
    Picture(0.3f, R::BoltBack),     // 4
    Sound(0.4f, "PlayAKMBolt", 1),  // 5
    Picture(0.5f, R::Normal),       // 6
    Done(1.0f),                     // 10
};
constexpr Wait kSR2MReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}};
constexpr Row kSR2MAutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn9x21Shell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                         // 3
};
constexpr Row kSR2MFixRows[] = {
    Sound(1.4f, "PlayAKMBolt", 0),                                // 3
    Picture(1.5f, R::BoltBack), Casing(1.5f, "Spawn9x21Shell"),   // 4
    Sound(1.6f, "PlayAKMBolt", 1),                                // 5
    Picture(1.7f, R::Normal),                                     // 6
    Done(2.3f).When(If::Rounds), Next(2.3f).When(If::Empty),      // 10
};
// The same waits as the PP1901's jam list, and the rows differ only in the casing. With a table
// for each gun, one can be retimed without moving the other.
constexpr Wait kSR2MFixWaits[] = {{1.0f}, {0.4f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.2f}};
constexpr Row kSR2MReloadRows[] = {
    Sound(0.0f, "PlayMPXMagazine", 0),                                                    // 2
    Sound(0.1f, "PlaySR2MMagazine", 0),                                                   // 3
    Picture(0.2f, R::MagazineOut), Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),  // 4
    Sound(1.3f, "PlaySR2MMagazine", 1),                                                   // 7
    Picture(1.4f, R::Normal), AddRounds(1.4f, 30).When(If::Type1), Rounds(1.4f, 30).When(If::Type0),  // 8
    Next(1.6f).When(If::Type0),                                                           // 9
    Done(2.1f),                                                                           // 13
};
// The magazine is out at 0.2, and 0.2 + 0.7 + 0.2 more brings the sound of the new one to 1.3,
// with the picture and rounds 0.1 after it.
constexpr Wait kSR2MReloadWaits[] = {
    {0.1f}, {0.1f}, {0.2f}, {0.7f}, {0.2f}, {0.1f}, {0.2f}, {0.1f, If::Type1}, {0.1f, If::Type1},
    {0.1f, If::Type1}, {0.2f, If::Type1}
};
constexpr Row kSR2MRechargeRows[] = {
    Sound(0.3f, "PlayAKMBolt", 0),  // 3
    Picture(0.4f, R::BoltBack),     // 4
    Sound(0.5f, "PlayAKMBolt", 1),  // 5
    Picture(0.6f, R::Normal),       // 6
    Done(1.1f),                     // 10
};
// Only the first wait differs from the ready list's, 0.2 for 0.1, so every row comes 0.1 later and
// the end falls at 1.1.
constexpr Wait kSR2MRechargeWaits[] = {{0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}};
constexpr List kSR2MReady{"SR2MReady", kSR2MReadyRows, kSR2MReadyWaits};
constexpr List kSR2MAutoRecharge{"SR2MAutoRecharge", kSR2MAutoRechargeRows, kHalfCycles};
constexpr List kSR2MFix{"SR2MFixMalfunction", kSR2MFixRows, kSR2MFixWaits};
constexpr List kSR2MReload{"SR2MReload", kSR2MReloadRows, kSR2MReloadWaits, true};
constexpr List kSR2MRecharge{"SR2MRecharge", kSR2MRechargeRows, kSR2MRechargeWaits};

// The number after each kind is its magazine, the same count its reload rows put in. Both pairs
// name one list twice: the PP1901's two types differ only in their hands, which these rows do not
// record. The closing 0.2 of the MP7s is the delay of the Reload(0, 0.2) that follows their jam on
// an empty gun; the other kinds carry 0.5.
const MagazineKind kSmgs[] = {
    {BotType::MP5, 30, Readies::Plain, {&kMP5Ready, &kMP5Ready}, &kMP5AutoRecharge, &kMP5Reload,
     {&kMP5Recharge, &kMP5Recharge}, &kMP5Fix, 0.5f},
    {BotType::MP7A1, 40, Readies::Plain, {&kMP7Ready, &kMP7Ready}, &kMP7AutoRecharge, &kMP7A1Reload,
     {&kMP7A1Recharge, &kMP7A1Recharge}, &kMP7Fix, 0.2f},
    {BotType::MP7A2, 40, Readies::Plain, {&kMP7Ready, &kMP7Ready}, &kMP7AutoRecharge, &kMP7A2Reload,
     {&kMP7A2Recharge, &kMP7A2Recharge}, &kMP7Fix, 0.2f},
    {BotType::P90, 50, Readies::Plain, {&kP90Ready, &kP90Ready}, &kP90AutoRecharge, &kP90Reload,
     {&kP90Recharge, &kP90Recharge}, &kP90Fix, 0.5f},
    {BotType::PP1901, 30, Readies::ByType, {&kPP1901Ready, &kPP1901Ready}, &kPP1901AutoRecharge, &kPP1901Reload,
     {&kPP1901Recharge, &kPP1901Recharge}, &kPP1901Fix, 0.5f},
    {BotType::SR2M, 30, Readies::Plain, {&kSR2MReady, &kSR2MReady}, &kSR2MAutoRecharge, &kSR2MReload,
     {&kSR2MRecharge, &kSR2MRecharge}, &kSR2MFix, 0.5f},
};

}  // namespace

TEST(StepTimelines, SubmachineGuns) {
    // The chains are built from each kind's entry, so a list defined above is checked here only if
    // an entry of kSmgs names it.
    for (const MagazineKind& k : kSmgs) ExpectTimelines(MagazineChains(k));
}
