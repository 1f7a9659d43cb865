// The grenade launchers' step lists against their tables: the GL40's ready and
// reload, and the reloads of the four under-barrel launchers (M203 of the M4GL,
// EGLM of the MK16GL, GP25 of the AKMGL and AK12GL).
#include "support/step_timeline.h"

using namespace step_timeline;
using R = SpriteRole;

namespace {

constexpr Row kGL40ReadyRows[] = {
    Sound(0.0f, "PlayGL40Reload", 1),  // 1
    Done(0.2f),                        // 2
};
constexpr Wait kGL40ReadyWaits[] = {{0.2f}};
// The picture pair is the kind's own: GL40 for Type 0, GL40PSA for Type 1.
constexpr Row kGL40ReloadRows[] = {
    Sound(0.6f, "PlayGL40Reload", 0),                                   // 3
    Picture(0.7f, R::LauncherOpen), Casing(0.7f, "Spawn40x46Shell"),    // 4
    Sound(1.6f, "PlayGL40Reload", 2),                                   // 7
    Rounds(1.7f, 1),                                                    // 8
    Sound(2.2f, "PlayGL40Reload", 1),                                   // 10
    Picture(2.3f, R::Normal),                                           // 11
    Done(2.8f),                                                         // 13
};
// The waits of every breech-loading reload: the GL40's, the M203's and the EGLM's.
constexpr Wait kBreechReloadWaits[] = {
    {0.5f}, {0.1f}, {0.1f}, {0.4f}, {0.4f}, {0.1f}, {0.1f}, {0.4f}, {0.1f}, {0.1f}, {0.4f}, {0.1f}
};
constexpr Row kM203ReloadRows[] = {
    Sound(0.6f, "PlayM203Reload", 0),                                   // 2
    Picture(0.7f, R::LauncherOpen), Casing(0.7f, "Spawn40x46Shell"),    // 3
    Sound(1.6f, "PlayGL40Reload", 2),                                   // 6
    Sound(2.2f, "PlayM203Reload", 1),                                   // 9
    Picture(2.3f, R::Normal),                                           // 10
    Done(2.8f),                                                         // 12
};
constexpr Row kEGLMReloadRows[] = {
    Sound(0.6f, "PlayGL40Reload", 0),                                   // 2
    Picture(0.7f, R::LauncherOpen), Casing(0.7f, "Spawn40x46Shell"),    // 3
    Sound(1.6f, "PlayGL40Reload", 2),                                   // 6
    Sound(2.2f, "PlayGL40Reload", 1),                                   // 9
    Picture(2.3f, R::Normal),                                           // 10
    Done(2.8f),                                                         // 12
};
// No breech picture and no case.
constexpr Row kGP25ReloadRows[] = {
    Sound(0.8f, "PlayGL40Reload", 2),  // 3
    Done(1.5f),                        // 8
};
constexpr Wait kGP25ReloadWaits[] = {{0.5f}, {0.3f}, {0.1f}, {0.3f}, {0.1f}, {0.1f}, {0.1f}};
constexpr List kGL40Ready{"GL40Ready", kGL40ReadyRows, kGL40ReadyWaits};
constexpr List kGL40Reload{"GL40Reload", kGL40ReloadRows, kBreechReloadWaits};
constexpr List kM203Reload{"M203Reload", kM203ReloadRows, kBreechReloadWaits};
constexpr List kEGLMReload{"MK16EGLMReload", kEGLMReloadRows, kBreechReloadWaits};
constexpr List kGP25Reload{"AKMGLReload", kGP25ReloadRows, kGP25ReloadWaits};

std::vector<Chain> LauncherChains() {
    std::vector<Chain> c;
    for (auto [kind, type] : {std::pair{BotType::GL40, 0}, std::pair{BotType::GL40PSA, 1}}) {
        c.push_back({kind, "Ready", Slot::Ready, {}, {1, true, 0}, {{.list = &kGL40Ready}}});
        c.push_back({kind, "GL40Reload", Slot::Reload, {.type = type}, {0, true, 0}, {{.list = &kGL40Reload, .type = type}}});
    }
    const std::pair<BotType, const List*> twins[] = {
        {BotType::M4GL, &kM203Reload}, {BotType::MK16GL, &kEGLMReload},
        {BotType::AKMGL, &kGP25Reload}, {BotType::AK12GL, &kGP25Reload}};
    for (auto [kind, list] : twins)
        c.push_back({kind, "LauncherReload", Slot::LauncherReload, {}, {15, false, 0}, {{.list = list}}});
    return c;
}

}  // namespace

TEST(StepTimelines, GrenadeLaunchers) { ExpectTimelines(LauncherChains()); }
