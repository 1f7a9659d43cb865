// The AK family's step lists against their tables: AKM and AKMGL, AK12 and
// AK12GL, AK105 (the same steps and waits; the 5.45 rifles throw their own case
// and play magazine sounds 3 and 4), and the ASVAL with its own steps. The twins
// differ from their rifles only in pictures and hand points. Seconds count the
// waits before the step; a reload's count from the end of its DelayTime wait, an
// action cycle's are those of a cycle of 1 s.
#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

// Ready and Recharge rack with the hand HandChoice names; sounds and pictures
// come at the same steps for either hand.
constexpr Row kAKReadyRows[] = {
    Sound(0.4f, "PlayAKMBolt", 0),  // 4
    Picture(0.5f, R::BoltBack),     // 5
    Sound(0.7f, "PlayAKMBolt", 1),  // 6
    Picture(0.8f, R::Normal),       // 7
    Done(1.4f),                     // 11
};
// Running sums give the row times: the first three waits reach 0.4 s for step 4, the next 0.1 s
// gives BoltBack at 0.5 s, and all ten add up to the 1.4 s of Done. A changed wait therefore moves
// every row after it.
constexpr Wait kAKReadyWaits[] = {{0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
// Ready's rack again with one opening 0.1 s wait fewer, so each row falls 0.1 s earlier and one
// step lower: the first bolt sound is step 3 at 0.3 s instead of step 4 at 0.4 s.
constexpr Row kAKRechargeRows[] = {
    Sound(0.3f, "PlayAKMBolt", 0),  // 3
    Picture(0.4f, R::BoltBack),     // 4
    Sound(0.6f, "PlayAKMBolt", 1),  // 5
    Picture(0.7f, R::Normal),       // 6
    Done(1.3f),                     // 10
};
constexpr Wait kAKRechargeWaits[] = {{0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
constexpr List kAKReady{"AKMReady", kAKReadyRows, kAKReadyWaits};
constexpr List kAKRecharge{"AKMRecharge", kAKRechargeRows, kAKRechargeWaits};

// --- AKM and AKMGL: 7.62 cases, magazine sounds 0, 1, 2

constexpr Row kAKMAutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn762x39Shell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                           // 3
};
// Both endings fall at 2.6 s and the round count picks one: with rounds left the chain is done,
// with none it goes on to a next list.
constexpr Row kAKMFixRows[] = {
    Sound(1.5f, "PlayAKMBolt", 0),                                  // 4
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn762x39Shell"),   // 5
    Sound(1.9f, "PlayAKMBolt", 1),                                  // 6
    Picture(2.0f, R::Normal),                                       // 7
    Done(2.6f).When(If::Rounds), Next(2.6f).When(If::Empty),        // 11
};
// Shared by the 7.62 and the 5.45 rows, so a change here must suit both. The sums run 1.0, 1.1,
// 1.5 for the first bolt sound, 1.6 for the case, 1.9, 2.0 and at last 2.6.
constexpr Wait kAKFixWaits[] = {{1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.3f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
// The two types part over the round count. Type 1 drops to 1 as the magazine comes out and adds 30
// at 1.6 s, which makes 31; Type 0 drops to 0, is set to 30 and goes on to a next list at 2.2 s,
// so the Done at 2.3 s belongs to Type 1.
constexpr Row kAKMReloadRows[] = {
    Sound(0.1f, "PlayAKMMagazine", 0),                                                    // 3
    Sound(0.2f, "PlayAKMMagazine", 1), Picture(0.2f, R::MagazineOut),                     // 4
    Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),
    Sound(1.5f, "PlayAKMMagazine", 2),                                                    // 8
    Picture(1.6f, R::Normal), AddRounds(1.6f, 30).When(If::Type1), Rounds(1.6f, 30).When(If::Type0),  // 9
    Next(2.2f).When(If::Type0),                                                           // 12
    Done(2.3f),                                                                           // 13
};
// Ten waits sum to 2.2 s, where Type 0 leaves; the eleventh counts for Type 1 alone and brings it
// to 2.3 s. The long 0.8 s wait runs from 0.6 s to 1.4 s, while the magazine is out.
constexpr Wait kAKReloadWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.8f}, {0.1f}, {0.1f}, {0.4f}, {0.1f}, {0.1f}, {0.1f, If::Type1}
};
constexpr List kAKMAutoRecharge{"AKMAutoRecharge", kAKMAutoRechargeRows, kHalfCycles};
constexpr List kAKMFix{"AKMFixMalfunction", kAKMFixRows, kAKFixWaits};
constexpr List kAKMReload{"AKMReload", kAKMReloadRows, kAKReloadWaits, true};

// --- AK12, AK12GL and AK105: 5.45 cases, magazine sounds 0, 3, 4

constexpr Row kAK545AutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn545x39Shell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                           // 3
};
constexpr Row kAK545FixRows[] = {
    Sound(1.5f, "PlayAKMBolt", 0),                                  // 4
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn545x39Shell"),   // 5
    Sound(1.9f, "PlayAKMBolt", 1),                                  // 6
    Picture(2.0f, R::Normal),                                       // 7
    Done(2.6f).When(If::Rounds), Next(2.6f).When(If::Empty),        // 11
};
// Times, round counts and conditions equal those of the AKM rows, which lets both use the same
// waits; only the second and third magazine sounds differ.
constexpr Row kAK545ReloadRows[] = {
    Sound(0.1f, "PlayAKMMagazine", 0),                                                    // 3
    Sound(0.2f, "PlayAKMMagazine", 3), Picture(0.2f, R::MagazineOut),                     // 4
    Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),
    Sound(1.5f, "PlayAKMMagazine", 4),                                                    // 8
    Picture(1.6f, R::Normal), AddRounds(1.6f, 30).When(If::Type1), Rounds(1.6f, 30).When(If::Type0),  // 9
    Next(2.2f).When(If::Type0),                                                           // 12
    Done(2.3f),                                                                           // 13
};
// The AK105 is checked against these lists too, despite the AK12 in their names.
constexpr List kAK545AutoRecharge{"AK12AutoRecharge", kAK545AutoRechargeRows, kHalfCycles};
constexpr List kAK545Fix{"AK12FixMalfunction", kAK545FixRows, kAKFixWaits};
constexpr List kAK545Reload{"AK12Reload", kAK545ReloadRows, kAKReloadWaits, true};

// --- ASVAL: HandA always racks; its pulls wait 0.1 s

constexpr Row kASVALReadyRows[] = {
    Sound(0.4f, "PlayASVALBolt", 0),  // 4
    Picture(0.5f, R::BoltBack),       // 5
    Sound(0.6f, "PlayASVALBolt", 1),  // 6
    Picture(0.7f, R::Normal),         // 7
    Done(1.3f),                       // 11
};
// The fifth wait is 0.1 s where the AK has 0.2 s, so the second bolt sound comes at 0.6 s, and
// everything from there on, Done included, is 0.1 s earlier than the AK's.
constexpr Wait kASVALReadyWaits[] = {
    {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}
};
constexpr Row kASVALRechargeRows[] = {
    Sound(0.3f, "PlayASVALBolt", 0),  // 3
    Picture(0.4f, R::BoltBack),       // 4
    Sound(0.5f, "PlayASVALBolt", 1),  // 5
    Picture(0.6f, R::Normal),         // 6
    Done(1.2f),                       // 10
};
// Nine waits sum to 1.2 s, again 0.1 s less than the AK's because of the shorter fourth wait.
constexpr Wait kASVALRechargeWaits[] = {{0.1f}, {0.2f}, {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
constexpr Row kASVALAutoRechargeRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn9x39Shell"),  // 2
    Picture(1.0f, R::Normal), End(1.0f),                         // 3
};
constexpr Row kASVALFixRows[] = {
    Sound(1.5f, "PlayASVALBolt", 0),                                // 4
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn9x39Shell"),     // 5
    Sound(1.9f, "PlayASVALBolt", 1),                                // 6
    Picture(2.0f, R::Normal),                                       // 7
    Done(2.6f).When(If::Rounds), Next(2.6f).When(If::Empty),        // 11
};
// The same values as the AK's fix waits, kept apart so that either can change without the other.
constexpr Wait kASVALFixWaits[] = {{1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.3f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
// The first sound is the AKM's magazine sound, the later two the ASVAL's own. Type 1 ends with 1 +
// 20 = 21 rounds, Type 0 with 20. One step fewer than the AK reload, so the new magazine is in at
// step 8 and Done is step 12.
constexpr Row kASVALReloadRows[] = {
    Sound(0.1f, "PlayAKMMagazine", 0),                                                    // 3
    Sound(0.2f, "PlayASVALMagazine", 0), Picture(0.2f, R::MagazineOut),                   // 4
    Rounds(0.2f, 1).When(If::Type1), Rounds(0.2f, 0).When(If::Type0),
    Sound(1.6f, "PlayASVALMagazine", 1),                                                  // 7
    Picture(1.75f, R::Normal), AddRounds(1.75f, 20).When(If::Type1), Rounds(1.75f, 20).When(If::Type0),  // 8
    Next(2.3f).When(If::Type0),                                                           // 11
    Done(2.4f),                                                                           // 12
};
// The sums run 0.1, 0.2, 0.6, 1.5, 1.6, then 1.75 for the refill. Type 0 leaves at 2.3 s after
// nine waits; the tenth is Type 1's and ends at 2.4 s.
constexpr Wait kASVALReloadWaits[] = {
    {0.1f}, {0.1f}, {0.4f}, {0.9f}, {0.1f}, {0.15f}, {0.35f}, {0.1f}, {0.1f}, {0.1f, If::Type1}
};
constexpr List kASVALReady{"ASVALReady", kASVALReadyRows, kASVALReadyWaits};
constexpr List kASVALRecharge{"ASVALRecharge", kASVALRechargeRows, kASVALRechargeWaits};
constexpr List kASVALAutoRecharge{"ASVALAutoRecharge", kASVALAutoRechargeRows, kHalfCycles};
constexpr List kASVALFix{"ASVALFixMalfunction", kASVALFixRows, kASVALFixWaits};
constexpr List kASVALReload{"ASVALReload", kASVALReloadRows, kASVALReloadWaits, true};

// Fills in what the 30-round rifles share. Ready and Recharge each take a pair of lists, and both
// entries are the same one because the hand changes no sound or picture time.
constexpr MagazineKind AK(BotType kind, const List* cycle, const List* reload, const List* fix) {
    return {kind, 30, Readies::ByHand, {&kAKReady, &kAKReady}, cycle, reload, {&kAKRecharge, &kAKRecharge}, fix, 0.5f};
}

// Each twin gets the very lists of its rifle, so a step that differs between the two fails for one
// of them. The ASVAL is written out because its magazine size, its way of readying and its lists
// differ from what AK() fills in.
const MagazineKind kAKs[] = {
    AK(BotType::AKM, &kAKMAutoRecharge, &kAKMReload, &kAKMFix),
    AK(BotType::AKMGL, &kAKMAutoRecharge, &kAKMReload, &kAKMFix),
    AK(BotType::AK12, &kAK545AutoRecharge, &kAK545Reload, &kAK545Fix),
    AK(BotType::AK12GL, &kAK545AutoRecharge, &kAK545Reload, &kAK545Fix),
    AK(BotType::AK105, &kAK545AutoRecharge, &kAK545Reload, &kAK545Fix),
    {BotType::ASVAL, 20, Readies::Plain, {&kASVALReady, &kASVALReady}, &kASVALAutoRecharge, &kASVALReload,
     {&kASVALRecharge, &kASVALRecharge}, &kASVALFix, 0.5f},
};

}  // namespace

TEST(StepTimelines, AKFamily) {
    // Each entry is expanded into its chains and checked on its own, so a new rifle needs only a
    // row in kAKs.
    for (const MagazineKind& k : kAKs) ExpectTimelines(MagazineChains(k));
}
