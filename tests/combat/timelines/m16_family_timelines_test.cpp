// The M16 family's step lists against their tables: M16, M16PSA (the M16's rows
// but a shorter lock-back), M4 and M4GL with the MK18 (the M4's rows), MK16 and
// MK16GL. Every one holds its bolt open after the last round; the launcher twins
// announce their launcher as they ready. Seconds count the waits before the row;
// a reload's count from the end of its DelayTime wait, an action cycle's are
// those of a cycle of 1 s. Where kinds share a table's times, its rows are
// written once with the sound services as the kinds name them.
#include <array>

#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

// The action cycle of all seven: the bolt stays back after the last round.
constexpr Row kCycleRows[] = {
    Picture(0.5f, R::BoltBack), Casing(0.5f, "Spawn556x45Shell"),  // 1
    Picture(1.0f, R::Normal).When(If::Rounds), End(1.0f),          // 2
};
constexpr List kCycle{"M16AutoRecharge", kCycleRows, kHalfCycles};

// The charging after an empty reload only releases the bolt (M16, M4, MK16).
constexpr auto ReleaseRows(const char* bolt) {
    return std::array{
        Picture(0.1f, R::Normal), Sound(0.1f, bolt, 2),  // 1
        Done(0.65f),                                     // 5
    };
}
constexpr Wait kReleaseWaits[] = {{0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}};

// --- M16 and M16PSA; M4 and MK18 ready with the same rows (HandB racks, the
// handle picture while it is back)

constexpr auto HandleReadyRows(const char* bolt, const char* launcher) {
    return std::array{
        Sound(0.0f, launcher, 1).When(If::Twin),  // 0
        Sound(0.4f, bolt, 0),                     // 4
        Picture(0.5f, R::HandleBack),             // 5
        Sound(0.65f, bolt, 1),                    // 6
        Picture(0.75f, R::Normal),                // 7
        Done(1.3f),                               // 11
    };
}
constexpr Wait kHandleReadyWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.15f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}
};
constexpr auto kM16ReadyRows = HandleReadyRows("PlayM16Bolt", nullptr);
constexpr Row kM16ReloadRows[] = {
    Sound(0.1f, "PlayM16Magazine", 0),                                                          // 2
    Sound(0.2f, "PlayM16Magazine", 1),                                                          // 3
    Picture(0.3f, R::MagazineOut).When(If::Type1), Rounds(0.3f, 1).When(If::Type1),             // 4
    Picture(0.3f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.3f, 0).When(If::Type0),
    Sound(1.6f, "PlayM16Magazine", 2),                                                          // 7
    Picture(1.7f, R::Normal).When(If::Type1), AddRounds(1.7f, 30).When(If::Type1),              // 8
    Picture(1.7f, R::BoltBack).When(If::Type0), Rounds(1.7f, 30).When(If::Type0),
    Next(2.0f).When(If::Type0),                                                                 // 9
    Done(2.35f),                                                                                // 12
};
constexpr Wait kM16ReloadWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.9f}, {0.1f}, {0.1f}, {0.3f}, {0.1f, If::Type1}, {0.15f, If::Type1},
    {0.1f, If::Type1}
};
constexpr auto kM16RechargeRows = ReleaseRows("PlayM16Bolt");
// On an empty rifle the handle is not released: HandA locks the bolt back, the
// M16 in eight further steps, the M16PSA in six.
constexpr auto M16FixRows(float locked, float handsOver) {
    return std::array{
        Sound(1.6f, "PlayM16Bolt", 0),                                    // 4
        Picture(1.7f, R::HandleBack), Casing(1.7f, "Spawn556x45Shell"),   // 5
        Sound(1.85f, "PlayM16Bolt", 1).When(If::Rounds),                  // 6
        Picture(1.95f, R::Normal).When(If::Rounds),                       // 7
        Done(2.5f).When(If::Rounds),                                      // 11
        Picture(locked, R::BoltBack),                                     // M16 17, M16PSA 15
        Next(handsOver),                                                  // M16 19, M16PSA 17
    };
}
constexpr auto kM16FixRows = M16FixRows(3.5f, 3.8f);
constexpr auto kM16PSAFixRows = M16FixRows(3.3f, 3.6f);
constexpr Wait kM16FixWaits[] = {
    {1.0f}, {0.1f}, {0.1f}, {0.4f}, {0.1f}, {0.15f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f},
    {0.4f, If::Empty}, {0.1f, If::Empty}, {0.1f, If::Empty}, {0.1f, If::Empty}, {0.1f, If::Empty},
    {0.2f, If::Empty}, {0.2f, If::Empty}, {0.1f, If::Empty}
};
constexpr Wait kM16PSAFixWaits[] = {
    {1.0f}, {0.1f}, {0.1f}, {0.4f}, {0.1f}, {0.15f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f},
    {0.4f, If::Empty}, {0.1f, If::Empty}, {0.1f, If::Empty}, {0.2f, If::Empty}, {0.2f, If::Empty},
    {0.1f, If::Empty}
};
constexpr List kM16Ready{"M16Ready", kM16ReadyRows, kHandleReadyWaits};
constexpr List kM16Reload{"M16Reload", kM16ReloadRows, kM16ReloadWaits, true};
constexpr List kM16Recharge{"M16Recharge", kM16RechargeRows, kReleaseWaits};
constexpr List kM16Fix{"M16FixMalfunction", kM16FixRows, kM16FixWaits};
constexpr List kM16PSAFix{"M16PSAFixMalfunction", kM16PSAFixRows, kM16PSAFixWaits};

// --- M4, M4GL and MK18; the MK16 and MK16GL reload with the same rows, the
// hand on the magazine heard from their own service

constexpr auto kM4ReadyRows = HandleReadyRows("PlayM4Bolt", "PlayM203Reload");
constexpr auto ShortFetchReloadRows(const char* hand) {
    return std::array{
        Sound(0.1f, hand, 0),                                                                       // 2
        Sound(0.2f, "PlayM16Magazine", 1),                                                          // 3
        Picture(0.3f, R::MagazineOut).When(If::Type1), Rounds(0.3f, 1).When(If::Type1),             // 4
        Picture(0.3f, R::MagazineOutBoltBack).When(If::Type0), Rounds(0.3f, 0).When(If::Type0),
        Sound(1.5f, "PlayM16Magazine", 2),                                                          // 7
        Picture(1.6f, R::Normal).When(If::Type1), AddRounds(1.6f, 30).When(If::Type1),              // 8
        Picture(1.6f, R::BoltBack).When(If::Type0), Rounds(1.6f, 30).When(If::Type0),
        Next(1.9f).When(If::Type0),                                                                 // 9
        Done(2.25f),                                                                                // 12
    };
}
constexpr Wait kShortFetchReloadWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.3f}, {0.8f}, {0.1f}, {0.1f}, {0.3f}, {0.1f, If::Type1}, {0.15f, If::Type1},
    {0.1f, If::Type1}
};
constexpr auto kM4ReloadRows = ShortFetchReloadRows("PlayM16Magazine");
constexpr auto kM4RechargeRows = ReleaseRows("PlayM4Bolt");
// HandA clears the jam; on an empty rifle it then locks the bolt back.
constexpr Row kM4FixRows[] = {
    Sound(1.5f, "PlayM4Bolt", 0),                                     // 3
    Picture(1.6f, R::HandleBack), Casing(1.6f, "Spawn556x45Shell"),   // 4
    Sound(1.75f, "PlayM4Bolt", 1).When(If::Rounds),                   // 5
    Picture(1.85f, R::Normal).When(If::Rounds),                       // 6
    Done(2.45f).When(If::Rounds),                                     // 10
    Picture(3.05f, R::BoltBack),                                      // 13
    Next(3.35f),                                                      // 15
};
constexpr Wait kM4FixWaits[] = {
    {1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.15f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.3f, If::Empty},
    {0.1f, If::Empty}, {0.2f, If::Empty}, {0.2f, If::Empty}, {0.1f, If::Empty}
};
constexpr List kM4Ready{"M4Ready", kM4ReadyRows, kHandleReadyWaits};
constexpr List kM4Reload{"M4Reload", kM4ReloadRows, kShortFetchReloadWaits, true};
constexpr List kM4Recharge{"M4Recharge", kM4RechargeRows, kReleaseWaits};
constexpr List kM4Fix{"M4FixMalfunction", kM4FixRows, kM4FixWaits};

// --- MK16 and MK16GL: no handle picture; the bolt shows back while racked

constexpr Row kMK16ReadyRows[] = {
    Sound(0.0f, "PlayGL40Reload", 1).When(If::Twin),  // 0
    Sound(0.3f, "PlaySCARBolt", 0),                   // 3
    Picture(0.4f, R::BoltBack),                       // 4
    Sound(0.5f, "PlaySCARBolt", 1),                   // 5
    Picture(0.6f, R::Normal),                         // 6
    Done(1.15f),                                      // 10
};
constexpr Wait kMK16ReadyWaits[] = {
    {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}
};
constexpr auto kMK16ReloadRows = ShortFetchReloadRows("PlaySCARMagazine");
constexpr auto kMK16RechargeRows = ReleaseRows("PlaySCARBolt");
// No lock-back: an empty rifle goes straight on to Reload(0, 0.5).
constexpr Row kMK16FixRows[] = {
    Sound(1.5f, "PlaySCARBolt", 0),                                   // 3
    Picture(1.6f, R::BoltBack), Casing(1.6f, "Spawn556x45Shell"),     // 4
    Sound(1.8f, "PlaySCARBolt", 1).When(If::Rounds),                  // 5
    Picture(1.9f, R::Normal).When(If::Rounds),                        // 6
    Done(2.45f).When(If::Rounds), Next(2.45f).When(If::Empty),        // 10
};
constexpr Wait kMK16FixWaits[] = {{1.0f}, {0.1f}, {0.4f}, {0.1f}, {0.2f}, {0.1f}, {0.2f}, {0.1f}, {0.15f}, {0.1f}};
constexpr List kMK16Ready{"MK16Ready", kMK16ReadyRows, kMK16ReadyWaits};
constexpr List kMK16Reload{"MK16Reload", kMK16ReloadRows, kShortFetchReloadWaits, true};
constexpr List kMK16Recharge{"MK16Recharge", kMK16RechargeRows, kReleaseWaits};
constexpr List kMK16Fix{"MK16FixMalfunction", kMK16FixRows, kMK16FixWaits};

constexpr MagazineKind Rifle(BotType kind, const List* ready, const List* reload, const List* recharge,
                             const List* fix, float fixReloadDelay) {
    return {kind, 30, Readies::Plain, {ready, ready}, &kCycle, reload, {recharge, recharge}, fix, fixReloadDelay};
}

const MagazineKind kRifles[] = {
    Rifle(BotType::M16, &kM16Ready, &kM16Reload, &kM16Recharge, &kM16Fix, 0.2f),
    Rifle(BotType::M16PSA, &kM16Ready, &kM16Reload, &kM16Recharge, &kM16PSAFix, 0.2f),
    Rifle(BotType::M4, &kM4Ready, &kM4Reload, &kM4Recharge, &kM4Fix, 0.2f),
    Rifle(BotType::M4GL, &kM4Ready, &kM4Reload, &kM4Recharge, &kM4Fix, 0.2f),
    Rifle(BotType::MK18, &kM4Ready, &kM4Reload, &kM4Recharge, &kM4Fix, 0.2f),
    Rifle(BotType::MK16, &kMK16Ready, &kMK16Reload, &kMK16Recharge, &kMK16Fix, 0.5f),
    Rifle(BotType::MK16GL, &kMK16Ready, &kMK16Reload, &kMK16Recharge, &kMK16Fix, 0.5f),
};

}  // namespace

TEST(StepTimelines, M16Family) {
    for (const MagazineKind& k : kRifles) ExpectTimelines(MagazineChains(k));
}
