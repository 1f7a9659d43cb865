// The battle rifles' and semi-automatic rifles' step lists against their tables:
// MK17, M14 and MK14 (the M14's rows with a shorter fetch), M17, SVD and VSS.
// All but the VSS hold the bolt open after the last round. Seconds count the
// waits before the row; a reload's count from the end of its DelayTime wait, an
// action cycle's are those of a cycle of 1 s.
#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

// --- MK17

constexpr Row kMK17ReadyRows[] = {
    Sound(0.4f, "PlaySCARBolt", 0),   // 3
    Picture(0.5f, R::BoltBack),       // 4
    Sound(0.65f, "PlaySCARBolt", 1),  // 5
    Picture(0.75f, R::Normal),        // 6
    Done(1.35f),                      // 10
};
// The number after a row is the count of waits before it, so a row's second is a running sum. The
// first three waits give 0.1 + 0.1 + 0.2 = 0.4 for row 3, and all ten give the 1.35 of Done.
// Lengthen one wait and the rows behind it move by the same amount.
constexpr Wait kMK17ReadyWaits[] = {
    {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}, {0.2f}, {0.15f}, {0.15f}, {0.1f}
};
// The M14, MK14 and M17 run through this list too, so a change here reaches four rifles. On the
// last round the picture at 1.0 s is left out while End still comes, which leaves the bolt shown
// back.
constexpr Row kMK17CycleRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn762x51Shell"),  // 1
    Picture(1.0f, R::Normal).When(If::Rounds), End(1.0f),          // 2
};
// Type1 keeps one round: the count drops to 1 as the magazine leaves and then gains 20, which
// makes 21. Type0 drops to 0, is set to 20 and shows the bolt back in both pictures, because the
// recharge list that follows is what closes it.
constexpr Row kMK17ReloadRows[] = {
    Sound(0.15f, "PlaySCARMagazine", 0),                                                        // 2
    Sound(0.25f, "PlaySCARMagazine", 1),                                                        // 3
    Picture(0.35f, R::MagazineOut).When(If::Type1), Rounds(0.35f, 1).When(If::Type1),           // 4
    Picture(0.35f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.35f, 0).When(If::Type0),
    Sound(1.65f, "PlaySCARMagazine", 2),                                                        // 7
    Picture(1.8f, R::Normal).When(If::Type1), AddRounds(1.8f, 20).When(If::Type1),              // 8
    Picture(1.8f, R::BoltBack).When(If::Type0), Rounds(1.8f, 20).When(If::Type0),
    Next(2.15f).When(If::Type0),                                                                // 9
    Done(2.5f),                                                                                 // 12
};
// The DelayTime wait is step 1 and is not in this array, so row numbers run one ahead of the
// waits: row 4 comes after 0.15 + 0.1 + 0.1 = 0.35 s. The eight unmarked waits add up to 2.15,
// where Type0 leaves through Next; the three marked Type1 carry on to 2.5.
constexpr Wait kMK17ReloadWaits[] = {
    {0.15f}, {0.1f}, {0.1f}, {0.35f}, {0.85f}, {0.1f}, {0.15f}, {0.35f}, {0.1f, If::Type1}, {0.15f, If::Type1},
    {0.1f, If::Type1}
};
// Starts from the held-back bolt of an empty reload, so there is no pull, just a release after the
// first wait. The round count stays alone, since the reload has already set it to 20.
constexpr Row kMK17RechargeRows[] = {
    Picture(0.1f, R::Normal), Sound(0.1f, "PlaySCARBolt", 2),  // 1
    Done(0.75f),                                               // 5
};
// No DelayTime wait comes first here, so row numbers equal the count of waits again. The last four
// waits pass without a picture or sound and bring 0.1 to 0.75.
constexpr Wait kMK17RechargeWaits[] = {{0.1f}, {0.3f}, {0.1f}, {0.15f}, {0.1f}};
// Clearing the rifle throws out a case at 1.6 s. With rounds left the bolt then goes forward and
// the list is Done; on an empty rifle rows 5 and 6 drop out, the bolt stays back and Next hands
// over.
constexpr Row kMK17FixRows[] = {
    Sound(1.5f, "PlaySCARBolt", 0),                                   // 3
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn762x51Shell"),     // 4
    Sound(1.8f, "PlaySCARBolt", 1).When(If::Rounds),                  // 5
    Picture(1.9f, R::Normal).When(If::Rounds),                        // 6
    Done(2.5f).When(If::Rounds), Next(2.5f).When(If::Empty),          // 10
};
// None of these waits depends on the rounds, so an empty rifle also sits through the time of the
// release it does not show, and both endings fall on the same 2.5 s.
constexpr Wait kMK17FixWaits[] = {{1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.15f}, {0.15f}, {0.1f}};
// A List binds rows and waits under one step list's name. The two arrays have to be edited
// together, because the seconds in the rows are sums of the waits.
constexpr List kMK17Ready{"MK17Ready", kMK17ReadyRows, kMK17ReadyWaits};
constexpr List kMK17Cycle{"MK17AutoRecharge", kMK17CycleRows, kHalfCycles};
// The last argument is true just for the magazine reloads, here and for the other rifles. They are
// the lists whose seconds start at the end of the DelayTime wait.
constexpr List kMK17Reload{"MK17Reload", kMK17ReloadRows, kMK17ReloadWaits, true};
constexpr List kMK17Recharge{"MK17Recharge", kMK17RechargeRows, kMK17RechargeWaits};
constexpr List kMK17Fix{"MK17FixMalfunction", kMK17FixRows, kMK17FixWaits};

// --- M14 and MK14: HandA racks; the charging after an empty reload only releases

constexpr Row kM14ReadyRows[] = {
    Sound(0.3f, "PlayM14Bolt", 0),  // 3
    Picture(0.4f, R::BoltBack),     // 4
    Sound(0.5f, "PlayM14Bolt", 1),  // 5
    Picture(0.6f, R::Normal),       // 6
    Done(1.15f),                    // 10
};
// Sums to 0.3 at row 3, 0.6 at row 6 and 1.15 at the end. The MK14 is readied by this same list,
// so its timing moves with the M14's.
constexpr Wait kM14ReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}};
// Handles rounds and pictures as the MK17's reload does, but here both Types share the steps up to
// row 11. Type0 therefore leaves at 2.4 s, just one wait before the Done of Type1.
constexpr Row kM14ReloadRows[] = {
    Sound(0.15f, "PlayM14Magazine", 0),                                                         // 2
    Sound(0.25f, "PlayM14Magazine", 1),                                                         // 3
    Picture(0.35f, R::MagazineOut).When(If::Type1), Rounds(0.35f, 1).When(If::Type1),           // 4
    Picture(0.35f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.35f, 0).When(If::Type0),
    Sound(1.7f, "PlayM14Magazine", 2),                                                          // 7
    Picture(1.8f, R::Normal).When(If::Type1), AddRounds(1.8f, 20).When(If::Type1),              // 8
    Picture(1.8f, R::BoltBack).When(If::Type0), Rounds(1.8f, 20).When(If::Type0),
    Next(2.4f).When(If::Type0),                                                                 // 11
    Done(2.5f),                                                                                 // 12
};
// Ten waits are common to both Types and add up to 2.4; the one marked Type1 makes 2.5. Row 7 is
// the sum of the first six: 0.15 + 0.1 + 0.1 + 0.35 + 0.9 + 0.1 = 1.7.
constexpr Wait kM14ReloadWaits[] = {
    {0.15f}, {0.1f}, {0.1f}, {0.35f}, {0.9f}, {0.1f}, {0.1f}, {0.35f}, {0.1f}, {0.15f}, {0.1f, If::Type1}
};
// Its fetch waits 0.85 s where the M14's waits 0.9 s.
constexpr Row kMK14ReloadRows[] = {
    Sound(0.15f, "PlayM14Magazine", 0),                                                         // 2
    Sound(0.25f, "PlayM14Magazine", 1),                                                         // 3
    Picture(0.35f, R::MagazineOut).When(If::Type1), Rounds(0.35f, 1).When(If::Type1),           // 4
    Picture(0.35f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.35f, 0).When(If::Type0),
    Sound(1.65f, "PlayM14Magazine", 2),                                                         // 7
    Picture(1.75f, R::Normal).When(If::Type1), AddRounds(1.75f, 20).When(If::Type1),            // 8
    Picture(1.75f, R::BoltBack).When(If::Type0), Rounds(1.75f, 20).When(If::Type0),
    Next(2.35f).When(If::Type0),                                                                // 11
    Done(2.45f),                                                                                // 12
};
// The fifth wait is the single difference from the M14's array. Rows 2 to 4 come before it and
// keep their seconds, while those from row 7 on are 0.05 s earlier, such as Done at 2.45 instead
// of 2.5.
constexpr Wait kMK14ReloadWaits[] = {
    {0.15f}, {0.1f}, {0.1f}, {0.35f}, {0.85f}, {0.1f}, {0.1f}, {0.35f}, {0.1f}, {0.15f}, {0.1f, If::Type1}
};
// Plays the forward sound, index 1, without the pull of index 0, since the bolt is already back.
// The picture follows one wait after the sound, at 0.3 s.
constexpr Row kM14RechargeRows[] = {
    Sound(0.2f, "PlayM14Bolt", 1),  // 2
    Picture(0.3f, R::Normal),       // 3
    Done(0.85f),                    // 7
};
constexpr Wait kM14RechargeWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}};
// As with the MK17, an empty rifle skips rows 5 and 6 and goes on through Next with the bolt back.
// The MK14 uses this list as well.
constexpr Row kM14FixRows[] = {
    Sound(1.55f, "PlayM14Bolt", 0),                                   // 3
    Picture(1.65f, R::BoltBack), Casing(1.65f, "Spawn762x51Shell"),   // 4
    Sound(1.95f, "PlayM14Bolt", 1).When(If::Rounds),                  // 5
    Picture(2.05f, R::Normal).When(If::Rounds),                       // 6
    Done(2.6f).When(If::Rounds), Next(2.6f).When(If::Empty),          // 10
};
// Row 4 is 1.0 + 0.1 + 0.45 + 0.1 = 1.65, the moment the case flies. Six more waits, taken with
// rounds or without, bring both endings to 2.6.
constexpr Wait kM14FixWaits[] = {{1.0f}, {0.1f}, {0.45f}, {0.1f}, {0.3f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}};
constexpr List kM14Ready{"M14Ready", kM14ReadyRows, kM14ReadyWaits};
constexpr List kM14Reload{"M14Reload", kM14ReloadRows, kM14ReloadWaits, true};
// The MK14 needs a list of its own just for the reload; its other lists come from the M14 and, for
// the cycle, from the MK17.
constexpr List kMK14Reload{"MK14Reload", kMK14ReloadRows, kMK14ReloadWaits, true};
constexpr List kM14Recharge{"M14Recharge", kM14RechargeRows, kM14RechargeWaits};
constexpr List kM14Fix{"M14FixMalfunction", kM14FixRows, kM14FixWaits};

// --- M17: HandB racks; on an empty rifle HandA locks the bolt back

constexpr Row kM17ReadyRows[] = {
    Sound(0.4f, "PlayM17Bolt", 0),  // 3
    Picture(0.5f, R::HandleBack),   // 4
    Sound(0.7f, "PlayM17Bolt", 1),  // 5
    Picture(0.8f, R::Normal),       // 6
    Done(1.4f),                     // 10
};
// Sounds and pictures stay one 0.1 s wait apart: 0.4 and 0.5 for the pull, 0.7 and 0.8 for the
// release. The 0.2 s wait between them is the time the handle is shown back.
constexpr Wait kM17ReadyWaits[] = {{0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}};
// Type0 stops at row 9, after 2.1 s, and leaves with the bolt back and 20 rounds. Rows 10 to 12
// belong to Type1, so the Done needs no condition of its own.
constexpr Row kM17ReloadRows[] = {
    Sound(0.1f, "PlayM17Magazine", 0),                                                          // 2
    Sound(0.2f, "PlayM17Magazine", 1),                                                          // 3
    Picture(0.3f, R::MagazineOut).When(If::Type1), Rounds(0.3f, 1).When(If::Type1),             // 4
    Picture(0.3f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.3f, 0).When(If::Type0),
    Sound(1.6f, "PlayM17Magazine", 2),                                                          // 7
    Picture(1.7f, R::Normal).When(If::Type1), AddRounds(1.7f, 20).When(If::Type1),              // 8
    Picture(1.7f, R::BoltBack).When(If::Type0), Rounds(1.7f, 20).When(If::Type0),
    Next(2.1f).When(If::Type0),                                                                 // 9
    Done(2.5f),                                                                                 // 12
};
// The eight common waits give 0.1 + 0.1 + 0.1 + 0.3 + 0.9 + 0.1 + 0.1 + 0.4 = 2.1, the second of
// Next. Without the Type1 marks on the last three, Type0 would wait 0.4 s longer than its row
// allows.
constexpr Wait kM17ReloadWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.9f}, {0.1f}, {0.1f}, {0.4f}, {0.1f, If::Type1}, {0.2f, If::Type1},
    {0.1f, If::Type1}
};
constexpr Row kM17RechargeRows[] = {
    Picture(0.1f, R::Normal), Sound(0.1f, "PlayM17Bolt", 1),  // 1
    Done(0.8f),                                               // 5
};
constexpr Wait kM17RechargeWaits[] = {{0.1f}, {0.3f}, {0.1f}, {0.2f}, {0.1f}};
// With rounds left this ends at row 10. An empty rifle keeps the handle-back picture from 1.6 s
// until the bolt is locked back at 3.45 s. The last two rows carry no condition because Done has
// already ended the other path.
constexpr Row kM17FixRows[] = {
    Sound(1.5f, "PlayM17Bolt", 0),                                    // 3
    Picture(1.6f, R::HandleBack), Casing(1.6f, "Spawn762x51Shell"),   // 4
    Sound(1.95f, "PlayM17Bolt", 1).When(If::Rounds),                  // 5
    Picture(2.05f, R::Normal).When(If::Rounds),                       // 6
    Done(2.65f).When(If::Rounds),                                     // 10
    Picture(3.45f, R::BoltBack),                                      // 14
    Next(3.75f),                                                      // 16
};
// The first ten waits add up to 2.65 for either case. The six marked Empty add 0.4 + 0.1 + 0.1 +
// 0.2 = 0.8 up to the bolt-back picture at 3.45, then 0.3 more up to Next at 3.75.
constexpr Wait kM17FixWaits[] = {
    {1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.35f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.4f, If::Empty},
    {0.1f, If::Empty}, {0.1f, If::Empty}, {0.2f, If::Empty}, {0.2f, If::Empty}, {0.1f, If::Empty}
};
constexpr List kM17Ready{"M17Ready", kM17ReadyRows, kM17ReadyWaits};
constexpr List kM17Reload{"M17Reload", kM17ReloadRows, kM17ReloadWaits, true};
constexpr List kM17Recharge{"M17Recharge", kM17RechargeRows, kM17RechargeWaits};
constexpr List kM17Fix{"M17FixMalfunction", kM17FixRows, kM17FixWaits};

// --- SVD: HandA racks; its magazine-out sound and picture share a row

constexpr Row kSVDReadyRows[] = {
    Sound(0.3f, "PlaySVDBolt", 0),  // 3
    Picture(0.4f, R::BoltBack),     // 4
    Sound(0.5f, "PlaySVDBolt", 1),  // 5
    Picture(0.6f, R::Normal),       // 6
    Done(1.2f),                     // 10
};
// Same as the M14's waits but for the ninth, 0.2 s in place of 0.15 s, so the rows with a sound or
// picture agree and just Done moves, from 1.15 to 1.2.
constexpr Wait kSVDReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}};
// Kept apart from the MK17's cycle for the casing it spawns. The timing and the hold-open after
// the last round are the same.
constexpr Row kSVDCycleRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn762x54rShell"),  // 1
    Picture(1.0f, R::Normal).When(If::Rounds), End(1.0f),           // 2
};
constexpr Row kSVDReloadRows[] = {
    Sound(0.1f, "PlaySVDMagazine", 0),                                                          // 2
    Sound(0.3f, "PlaySVDMagazine", 1),                                                          // 3
    Picture(0.3f, R::MagazineOut).When(If::Type1), Rounds(0.3f, 1).When(If::Type1),
    Picture(0.3f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.3f, 0).When(If::Type0),
    Sound(1.7f, "PlaySVDMagazine", 2),                                                          // 7
    Picture(2.1f, R::Normal).When(If::Type1), AddRounds(2.1f, 10).When(If::Type1),              // 8
    Picture(2.1f, R::BoltBack).When(If::Type0), Rounds(2.1f, 10).When(If::Type0),
    Next(2.8f).When(If::Type0),                                                                 // 11
    Done(2.9f),                                                                                 // 12
};
// The third wait ends at 0.4 s with no row there, because the magazine-out picture belongs to the
// step at 0.1 + 0.2 = 0.3 s. It still counts towards each later row, as in the 1.7 of row 7.
constexpr Wait kSVDReloadWaits[] = {
    {0.1f}, {0.2f}, {0.1f}, {0.3f}, {0.9f}, {0.1f}, {0.4f}, {0.4f}, {0.1f}, {0.2f}, {0.1f, If::Type1}
};
// A release alone, as on the M14, for the empty reload leaves the bolt back. The sound comes at
// 0.2 s and the picture one wait later.
constexpr Row kSVDRechargeRows[] = {
    Sound(0.2f, "PlaySVDBolt", 1),  // 2
    Picture(0.3f, R::Normal),       // 3
    Done(0.8f),                     // 7
};
constexpr Wait kSVDRechargeWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}};
// An empty SVD gets the case out and then keeps the bolt back: the forward sound and the normal
// picture both need rounds. Either ending comes at 2.5 s.
constexpr Row kSVDFixRows[] = {
    Sound(1.5f, "PlaySVDBolt", 0),                                    // 3
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn762x54rShell"),    // 4
    Sound(1.9f, "PlaySVDBolt", 1).When(If::Rounds),                   // 5
    Picture(2.0f, R::Normal).When(If::Rounds),                        // 6
    Done(2.5f).When(If::Rounds), Next(2.5f).When(If::Empty),          // 10
};
constexpr Wait kSVDFixWaits[] = {{1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.3f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}};
constexpr List kSVDReady{"SVDReady", kSVDReadyRows, kSVDReadyWaits};
constexpr List kSVDCycle{"SVDAutoRecharge", kSVDCycleRows, kHalfCycles};
constexpr List kSVDReload{"SVDReload", kSVDReloadRows, kSVDReloadWaits, true};
constexpr List kSVDRecharge{"SVDRecharge", kSVDRechargeRows, kSVDRechargeWaits};
constexpr List kSVDFix{"SVDFixMalfunction", kSVDFixRows, kSVDFixWaits};

// --- VSS: no hold-open; the charging is a full pull and release

constexpr Row kVSSReadyRows[] = {
    Sound(0.3f, "PlayASVALBolt", 0),  // 3
    Picture(0.4f, R::BoltBack),       // 4
    Sound(0.5f, "PlayASVALBolt", 1),  // 5
    Picture(0.6f, R::Normal),         // 6
    Done(1.1f),                       // 10
};
constexpr Wait kVSSReadyWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}};
// The closing picture has no condition, unlike in the other cycles of this file: the bolt goes
// forward after the last round too.
constexpr Row kVSSCycleRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn9x39Shell"),  // 1
    Picture(1.0f, R::Normal), End(1.0f),                         // 2
};
// Both Types show the same pictures, since the bolt is closed even when the rifle is empty. They
// differ in rounds, 1 + 20 = 21 against 20, and in the ending: Type0 still goes on to the
// recharge, because its chamber has to be filled.
constexpr Row kVSSReloadRows[] = {
    Sound(0.1f, "PlayAKMMagazine", 0),                                                          // 2
    Sound(0.2f, "PlayASVALMagazine", 0),                                                        // 3
    Picture(0.3f, R::MagazineOut), Rounds(0.3f, 1).When(If::Type1), Rounds(0.3f, 0).When(If::Type0),  // 4
    Sound(1.5f, "PlayASVALMagazine", 1),                                                        // 7
    Picture(1.6f, R::Normal), AddRounds(1.6f, 20).When(If::Type1), Rounds(1.6f, 20).When(If::Type0),  // 8
    Next(2.2f).When(If::Type0),                                                                 // 11
    Done(2.3f),                                                                                 // 12
};
// The ten common waits add up to 2.2 for the Next of Type0, and the last one gives Type1 its Done
// at 2.3.
constexpr Wait kVSSReloadWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.8f}, {0.1f}, {0.1f}, {0.3f}, {0.1f}, {0.2f}, {0.1f, If::Type1}
};
// Needs the pull that the other rifles' recharge lists lack, because no bolt was left back: back
// at 0.3 s, forward at 0.5 s.
constexpr Row kVSSRechargeRows[] = {
    Sound(0.2f, "PlayASVALBolt", 0),  // 2
    Picture(0.3f, R::BoltBack),       // 3
    Sound(0.4f, "PlayASVALBolt", 1),  // 4
    Picture(0.5f, R::Normal),         // 5
    Done(1.0f),                       // 9
};
constexpr Wait kVSSRechargeWaits[] = {{0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}};
// The bolt is released whether rounds are left or not.
constexpr Row kVSSFixRows[] = {
    Sound(1.5f, "PlayASVALBolt", 0),                                  // 3
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn9x39Shell"),       // 4
    Sound(1.9f, "PlayASVALBolt", 1),                                  // 5
    Picture(2.0f, R::Normal),                                         // 6
    Done(2.5f).When(If::Rounds), Next(2.5f).When(If::Empty),          // 10
};
// These are the SVD's fix waits, value for value. The two differ in the rows, where the VSS closes
// its bolt on an empty rifle as well.
constexpr Wait kVSSFixWaits[] = {{1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.3f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}};
constexpr List kVSSReady{"VSSReady", kVSSReadyRows, kVSSReadyWaits};
constexpr List kVSSCycle{"VSSAutoRecharge", kVSSCycleRows, kHalfCycles};
constexpr List kVSSReload{"VSSReload", kVSSReloadRows, kVSSReloadWaits, true};
constexpr List kVSSRecharge{"VSSRecharge", kVSSRechargeRows, kVSSRechargeWaits};
constexpr List kVSSFix{"VSSFixMalfunction", kVSSFixRows, kVSSFixWaits};

// Fills both ready slots and both recharge slots with one list, since these rifles have no second
// variant by hand. A kind with two variants has to fill the struct itself, with Readies::ByType.
constexpr MagazineKind Rifle(BotType kind, int magazine, const List* ready, const List* cycle, const List* reload,
                             const List* recharge, const List* fix, float fixReloadDelay) {
    return {kind, magazine, Readies::Plain, {ready, ready}, cycle, reload, {recharge, recharge}, fix, fixReloadDelay};
}

// One line for each rifle, and the line decides which lists are shared. The M17 alone has 0.2 as
// its last value; its fix list is also the one that runs on to 3.75 s when empty, against 2.5 or
// 2.6 for the others.
const MagazineKind kRifles[] = {
    Rifle(BotType::MK17, 20, &kMK17Ready, &kMK17Cycle, &kMK17Reload, &kMK17Recharge, &kMK17Fix, 0.5f),
    Rifle(BotType::M14, 20, &kM14Ready, &kMK17Cycle, &kM14Reload, &kM14Recharge, &kM14Fix, 0.5f),
    Rifle(BotType::MK14, 20, &kM14Ready, &kMK17Cycle, &kMK14Reload, &kM14Recharge, &kM14Fix, 0.5f),
    Rifle(BotType::M17, 20, &kM17Ready, &kMK17Cycle, &kM17Reload, &kM17Recharge, &kM17Fix, 0.2f),
    Rifle(BotType::SVD, 10, &kSVDReady, &kSVDCycle, &kSVDReload, &kSVDRecharge, &kSVDFix, 0.5f),
    Rifle(BotType::VSS, 20, &kVSSReady, &kVSSCycle, &kVSSReload, &kVSSRecharge, &kVSSFix, 0.5f),
};

}  // namespace

// A rifle added to kRifles is covered without touching this loop. Its lists are checked as chains,
// one list after another, and not each on its own.
TEST(StepTimelines, BattleAndSemiAutomaticRifles) {
    for (const MagazineKind& k : kRifles) ExpectTimelines(MagazineChains(k));
}
