// The weapons' fire and action sounds. Fire sounds come in a recording per
// distance class; the throttled ones cut older copies of their tag and class.
#include "engine/game_object.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/distance_class.h"
#include "units/gun_fire_audio.h"

namespace units {

// Turns a named sound request into one slot of TheAudioObjects and places that object at the given
// point. Fire sounds go through PlayFire, which picks the slot by distance class and throttles as
// the row asks; actions go through PlayAction, where the caller's step number picks the slot. The
// wrappers only bind a name to a row, except for a few M590 and M16 sounds that choose their slots
// themselves.
void DataSystem::PlayFire(FireSound sound, const glm::vec3& at) {
    const FireSoundRow& row = FireRow(sound);
    // A negative middle slot marks a row with only near and far recordings. The flag decides both
    // which distance function is asked and how the slot table is filled.
    const bool suppressed = row.middle < 0;
    // Classes count from 1, and k has to stay within 1 to 3 because k - 1 indexes the three slots
    // below.
    const int k = suppressed ? SuppressedDistanceClass(GetScene(), at) : DistanceClass(GetScene(), at);
    // A suppressed row repeats its far slot in the middle, so the negative marker is never used as
    // an index. With near 10, middle -1 and far 12 the table is {10, 12, 12}, and class 2 plays
    // slot 12.
    const int slots[3] = {row.near, suppressed ? row.far : row.middle, row.far};
    // This form uses a limit of 0 and must run before the new copy is placed, or the new copy
    // could be cut as well.
    if (row.when == FireThrottle::Before) GunFireAudioControl(row.tag, k, 0.0f);
    engine::GameObject& copy = PlaceSound(TheAudioObjects[slots[k - 1]], at);
    // Rows without throttling leave here, so their objects need no GunFireAudio component.
    if (row.when == FireThrottle::None) return;
    // The class is stored before the control call below, which is given the same k. Objects of
    // throttled rows must carry a GunFireAudio, since the pointer is used directly.
    copy.GetComponent<GunFireAudio>()->TheType = k;
    // The new copy is 0 s old, so only a limit of 0 could cut it, and that form ran before.
    if (row.when == FireThrottle::After) GunFireAudioControl(row.tag, k, row.controlTimer);
}

// TheType is the step of the action, counted from 0, and each action has as many steps as its row
// has slots. A row of two slots plays for 0 and 1; a 2 or a -1 returns without a sound.
void DataSystem::PlayAction(ActionSound sound, const glm::vec3& at, int TheType) {
    // The row index comes straight from the enum, so ActionSoundRows must follow the order of
    // ActionSound.
    const std::vector<int>& slots = ActionSoundRows()[static_cast<int>(sound)];
    if (TheType < 0 || TheType >= static_cast<int>(slots.size())) return;
    PlaceSound(TheAudioObjects[slots[TheType]], at);
}

// ---------------------------------------------------------------- fire

void DataSystem::PlayM590Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M590, p); }
// The unnamed object parameter is ignored here as in the other fire methods: a shot is bound to a
// point, not to its shooter.
void DataSystem::PlayM870Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M870, p); }
void DataSystem::PlayMR133Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::MR133, p); }
void DataSystem::PlayM12KFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M12K, p); }
void DataSystem::PlayMP5Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::MP5, p); }
void DataSystem::PlayMP7Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::MP7, p); }
void DataSystem::PlayP90Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::P90, p); }
void DataSystem::PlayPP19Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::PP19, p); }
void DataSystem::PlaySR2MFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::SR2M, p); }
void DataSystem::PlayGL40Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::GL40, p); }
void DataSystem::PlayM16Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M16, p); }
void DataSystem::PlayM4Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M4, p); }
void DataSystem::PlayM203Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M203, p); }
// The silenced variant has a row of its own; whether it is treated as suppressed depends on that
// row's middle slot, not on the name.
void DataSystem::PlayM4SilencedFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M4Silenced, p); }
void DataSystem::PlayAKMFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::AKM, p); }
void DataSystem::PlayAK12Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::AK12, p); }
void DataSystem::PlayGP25Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::GP25, p); }
void DataSystem::PlayAK105Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::AK105, p); }
void DataSystem::PlayASVALFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::ASVAL, p); }
void DataSystem::PlayMK16Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::MK16, p); }
void DataSystem::PlayMK17Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::MK17, p); }
void DataSystem::PlayM14Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M14, p); }
void DataSystem::PlayM17Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M17, p); }
void DataSystem::PlayM24Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M24, p); }
void DataSystem::PlayM24SilencedFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::M24Silenced, p); }
void DataSystem::PlaySV98Fire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::SV98, p); }
void DataSystem::PlaySVDFire(const glm::vec3& p, engine::GameObject*) { PlayFire(FireSound::SVD, p); }

// ---------------------------------------------------------------- actions

void DataSystem::PlayM590Reload(const glm::vec3& p, int t) { PlayAction(ActionSound::M590Reload, p, t); }
// The step is passed on unchecked in these wrappers, because PlayAction does the range test for
// them all.
void DataSystem::PlayM870Reload(const glm::vec3& p, int t) { PlayAction(ActionSound::M870Reload, p, t); }
void DataSystem::PlayMR133Reload(const glm::vec3& p, int t) { PlayAction(ActionSound::MR133Reload, p, t); }
void DataSystem::PlayM12KBolt(const glm::vec3& p, int t) { PlayAction(ActionSound::M12KBolt, p, t); }
void DataSystem::PlayM12KMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::M12KMagazine, p, t); }
void DataSystem::PlayMP5Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::MP5Bolt, p, t); }
void DataSystem::PlayMP5Magazine(const glm::vec3& p, int t) { PlayAction(ActionSound::MP5Magazine, p, t); }
void DataSystem::PlayMP7Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::MP7Bolt, p, t); }
void DataSystem::PlayMPXMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::MPXMagazine, p, t); }
void DataSystem::PlayP90Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::P90Bolt, p, t); }
void DataSystem::PlayP90Magazine(const glm::vec3& p, int t) { PlayAction(ActionSound::P90Magazine, p, t); }
void DataSystem::PlayAKMBolt(const glm::vec3& p, int t) { PlayAction(ActionSound::AKMBolt, p, t); }
void DataSystem::PlayAKMMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::AKMMagazine, p, t); }
void DataSystem::PlaySR2MMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::SR2MMagazine, p, t); }
void DataSystem::PlayGL40Reload(const glm::vec3& p, int t) { PlayAction(ActionSound::GL40Reload, p, t); }
void DataSystem::PlayM16Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::M16Bolt, p, t); }
void DataSystem::PlayM4Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::M4Bolt, p, t); }
void DataSystem::PlayM203Reload(const glm::vec3& p, int t) { PlayAction(ActionSound::M203Reload, p, t); }
void DataSystem::PlayASVALBolt(const glm::vec3& p, int t) { PlayAction(ActionSound::ASVALBolt, p, t); }
void DataSystem::PlayASVALMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::ASVALMagazine, p, t); }
// The MK17's step lists use this method, with step 2 for the bolt released after an empty reload.
void DataSystem::PlaySCARBolt(const glm::vec3& p, int t) { PlayAction(ActionSound::SCARBolt, p, t); }
void DataSystem::PlaySCARMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::SCARMagazine, p, t); }
void DataSystem::PlayM14Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::M14Bolt, p, t); }
void DataSystem::PlayM14Magazine(const glm::vec3& p, int t) { PlayAction(ActionSound::M14Magazine, p, t); }
void DataSystem::PlayM17Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::M17Bolt, p, t); }
void DataSystem::PlayM17Magazine(const glm::vec3& p, int t) { PlayAction(ActionSound::M17Magazine, p, t); }
// Steps run from 0 to 3. A full bolt cycle plays them in order, while closing an open bolt after a
// reload plays only 2 and 3. The step lists refer to this method by the string in kM24Bolt, so a
// rename must cover both.
void DataSystem::PlayM24Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::M24Bolt, p, t); }
void DataSystem::PlayM24Magazine(const glm::vec3& p, int t) { PlayAction(ActionSound::M24Magazine, p, t); }
void DataSystem::PlaySV98Bolt(const glm::vec3& p, int t) { PlayAction(ActionSound::SV98Bolt, p, t); }
void DataSystem::PlaySV98Magazine(const glm::vec3& p, int t) { PlayAction(ActionSound::SV98Magazine, p, t); }
void DataSystem::PlaySVDBolt(const glm::vec3& p, int t) { PlayAction(ActionSound::SVDBolt, p, t); }
void DataSystem::PlaySVDMagazine(const glm::vec3& p, int t) { PlayAction(ActionSound::SVDMagazine, p, t); }

// There is no step here; the recording comes from a run of slots instead of an ActionSoundRows
// row.
void DataSystem::PlayM590LoadAmmo(const glm::vec3& p) { PlayPick(kM590LoadAmmo, p); }
void DataSystem::PlayM590Equip(const glm::vec3& p) { PlaceSound(TheAudioObjects[kM590EquipSlot], p); }

// Step 0 has one fixed recording, while steps 1 and 2 each have a run to pick from, which a row
// with one slot per step could not express.
void DataSystem::PlayM16Magazine(const glm::vec3& p, int TheType) {
    // Both picks are drawn whatever the step, so the draws do not depend on it.
    const int out = PickSlot(Rng(), kM16MagazineOut);
    // Drawn after the other pick; swapping the two would change which recordings a given generator
    // state leads to.
    const int in = PickSlot(Rng(), kM16MagazineIn);
    const int slots[3] = {kM16MagazineHand, out, in};
    // A step outside 0 to 2 is silent, yet both picks have already advanced the generator. For
    // step 1 the second pick is simply dropped.
    if (TheType >= 0 && TheType < 3) PlaceSound(TheAudioObjects[slots[TheType]], p);
}

}  // namespace units
