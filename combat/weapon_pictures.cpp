// Which picture of TheSprites shows which state of each firearm, written out per
// kind in slot order. The scene's picture table fills the same slots (a test
// holds the two together).
#include <array>

#include "combat/weapon_def.h"

namespace combat {
namespace {

using units::BotType;
using R = SpriteRole;

// A role's place in its list is its offset from the row's first picture, so reordering a list
// moves the kinds that use it to other pictures. M870 starts at 4, which puts Normal at 4 and
// PumpBack at 5.
constexpr R kPump[] = {R::Normal, R::PumpBack};
constexpr R kBox[] = {R::Normal, R::MagazineOut, R::BoltBack};
constexpr R kLocking[] = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack};
// Each row of kPictures starts where the one before it ended: MP7A1 starts at 14 and has these
// five roles, so MP7A2 starts at 19. Lengthening a list therefore means raising the first index of
// the later rows.
constexpr R kRifle[] = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack, R::HandleBack};
constexpr R kRifleLauncher[] = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack, R::HandleBack,
                                R::LauncherOpen};
constexpr R kLockingLauncher[] = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack, R::LauncherOpen};
constexpr R kLockingHandle[] = {R::Normal, R::MagazineOut, R::BoltBack, R::MagazineOutBoltBack, R::HandleBack};
// HandleUp takes slot 2 here and pushes BoltBack to 3, while the magazine lists above have
// BoltBack at 2. For M24 that is picture 107 + 3 = 110, so look a role up rather than assume its
// slot.
constexpr R kBoltAction[] = {R::Normal, R::MagazineOut, R::HandleUp, R::BoltBack, R::MagazineOutBoltBack};
constexpr R kLauncher[] = {R::Normal, R::LauncherOpen};

// clang-format off
constexpr std::array<KindPictures, 35> kPictures = {{
    {BotType::M590,     0, kPump},
    {BotType::M590PSA,  2, kPump},
    {BotType::M870,     4, kPump},
    {BotType::MR133,    6, kPump},
    {BotType::M12K,     8, kBox},
    {BotType::MP5,     11, kBox},
    {BotType::MP7A1,   14, kRifle},
    {BotType::MP7A2,   19, kRifle},
    {BotType::P90,     24, kBox},
    {BotType::PP1901,  27, kBox},
    {BotType::SR2M,    30, kBox},
    {BotType::GL40,    33, kLauncher},
    {BotType::GL40PSA, 35, kLauncher},
    {BotType::M16,     37, kRifle},
    {BotType::M4,      42, kRifle},
    {BotType::M4GL,    47, kRifleLauncher},
    {BotType::M16PSA,  53, kRifle},
    {BotType::MK18,    58, kRifle},
    {BotType::AKM,     63, kBox},
    {BotType::AKMGL,   66, kBox},
    {BotType::AK12,    69, kBox},
    {BotType::AK12GL,  72, kBox},
    {BotType::AK105,   75, kBox},
    {BotType::ASVAL,   78, kBox},
    {BotType::MK16,    81, kLocking},
    {BotType::MK16GL,  85, kLockingLauncher},
    {BotType::MK17,    90, kLocking},
    {BotType::M14,     94, kLocking},
    {BotType::MK14,    98, kLocking},
    {BotType::M17,    102, kLockingHandle},
    {BotType::M24,    107, kBoltAction},
    {BotType::M24PSA, 112, kBoltAction},
    {BotType::SV98,   117, kBoltAction},
    {BotType::SVD,    122, kLocking},
    {BotType::VSS,    126, kBox},
}};
// clang-format on

}  // namespace

// The span points into a constant with static storage, so a caller may keep it. PicturesOf in the
// weapon table turns a row into a lookup by role.
std::span<const KindPictures> PictureTable() { return kPictures; }

}  // namespace combat
