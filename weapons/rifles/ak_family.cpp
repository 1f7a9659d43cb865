// The AKM (27) with its launcher twin the AKMGL (28), the AK12 (29) with the
// AK12GL (30), and the AK105 (31): five kinds on the AK family's shape, each with
// its own points. Their rows name the rest: the AKM's magazine sounds are
// PlayAKMMagazine 0, 1, 2, the AK12's and AK105's 0, 3, 4; the AKM throws
// 7.62x39 cases, the others 5.45x39; the AK105 settles in 0.3-0.6 s, the others
// in 0.3-0.7 s. The twins' launcher reloads are given with the launchers.
#include "weapons/rifles/ak_family.h"
#include "weapons/rifles/rifle_steps.h"

namespace ak_family {
namespace {


// clang-format off
//                                       W                 angle  A                  B
constexpr PoseSet kAKMPoses = RiflePoses({0.14f, -0.22f,      0, {-0.3f, -0.31f},   {0.4f, -0.16f}},          // ready
                                         {0.2f, -0.28f,      10, {-0.25f, -0.29f},  {0.45f, -0.26f}},         // charging
                                         {0.26f, -0.08f,    -15, {-0.13f, -0.28f},  {0.49f, 0.04f}},          // reload
                                         {0.18f, -0.3f,       5, {-0.26f, -0.35f},  {0.44f, -0.2f, false}},   // fetch
                                         {-0.24f, 0.16f,    270, {-0.5f, -0.4f},    {}});                     // slung

constexpr PoseSet kAK12Poses = RiflePoses({0.14f, -0.22f,     0, {-0.29f, -0.32f},  {0.45f, -0.27f}},         // ready
                                          {0.2f, -0.3f,      15, {-0.25f, -0.27f},  {0.48f, -0.42f}},         // charging
                                          {0.26f, -0.08f,   -10, {-0.16f, -0.25f},  {0.58f, -0.09f}},         // reload
                                          {0.18f, -0.32f,     5, {-0.26f, -0.38f},  {0.47f, -0.26f, false}},  // fetch
                                          {-0.24f, 0.28f,   270, {-0.5f, -0.4f},    {}});                     // slung

constexpr PoseSet kAK105Poses = RiflePoses({0.22f, -0.22f,    0, {-0.21f, -0.32f},  {0.51f, -0.27f}},         // ready
                                           {0.26f, -0.32f,   15, {-0.19f, -0.29f},  {0.55f, -0.45f}},         // charging
                                           {0.22f, 0.02f,   -20, {-0.16f, -0.22f},  {0.53f, 0.04f}},          // reload
                                           {0.21f, -0.28f,    5, {-0.23f, -0.34f},  {0.43f, -0.08f, false}},  // fetch
                                           {-0.24f, 0.3f,   270, {-0.5f, -0.4f},    {}});                     // slung

//                                     handle A / B                      pulled A / B                       released A / B
constexpr RackPoints kAKMRack{{0.13f, -0.11f}, {0.35f, -0.14f},  {-0.18f, -0.07f}, {-0.17f, -0.05f},  {-0.21f, -0.07f}, {-0.2f, -0.05f}};
constexpr RackPoints kAK12Rack{{0.13f, -0.15f}, {0.35f, -0.2f},  {-0.18f, -0.09f}, {-0.17f, -0.06f},  {-0.22f, -0.09f}, {-0.2f, -0.06f}};
constexpr RackPoints kAK105Rack{{0.2f, -0.17f}, {0.36f, -0.2f},  {-0.12f, -0.12f}, {-0.1f, -0.08f},   {-0.15f, -0.12f}, {-0.12f, -0.08f}};

//                                             hand              out               away              seated
constexpr MagazinePoints kAKMMagazine{{0.21f, -0.19f}, {0.33f, -0.26f}, {0.44f, -0.34f}, {0.4f, -0.33f}};
constexpr MagazinePoints kAK12Magazine{{0.21f, -0.2f}, {0.29f, -0.26f}, {0.44f, -0.37f}, {0.35f, -0.37f}};
constexpr MagazinePoints kAK105Magazine{{0.19f, -0.11f}, {0.3f, -0.18f}, {0.44f, -0.22f}, {0.36f, -0.26f}};
// clang-format on

constexpr auto kAKMLists = AkLists(kAKMRack, kAKMMagazine);
constexpr auto kAK12Lists = AkLists(kAK12Rack, kAK12Magazine);
constexpr auto kAK105Lists = AkLists(kAK105Rack, kAK105Magazine);

}  // namespace

// The launcher twins', given with their launcher reloads: HandB where the GP25 puts it.
constinit const PoseSet kAKMGLPoses = TwinPoses(kAKMPoses, {.ready = {0.34f, -0.25f}, .charging = {0.38f, -0.33f},
                                                            .reload = {0.47f, -0.06f}});
constinit const PoseSet kAK12GLPoses = TwinPoses(kAK12Poses, {.ready = {0.34f, -0.26f}, .charging = {0.38f, -0.39f},
                                                              .reload = {0.47f, -0.09f}});

}  // namespace ak_family

combat::KindSteps rifles::AKMSteps() { return {.lists = ak_family::kAKMLists.Lists(), .poses = &ak_family::kAKMPoses}; }
combat::KindSteps rifles::AK12Steps() { return {.lists = ak_family::kAK12Lists.Lists(), .poses = &ak_family::kAK12Poses}; }
combat::KindSteps rifles::AK105Steps() {
    return {.lists = ak_family::kAK105Lists.Lists(), .poses = &ak_family::kAK105Poses};
}
