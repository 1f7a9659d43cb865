/*
 * Creates the control services, each as one component on its own tagged object, and hands them
 * what they work with: unit templates for placement and waves, sound templates for the interface,
 * and limits for the camera. The registry must exist first, since the camera's pan limits are read
 * from it.
 */
#include "scene/battle_services.h"

#include "control/auto_spawn_system.h"
#include "control/control_system.h"
#include "control/keyboard_move.h"
#include "control/patrol_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_audio_play.h"
#include "engine/audio/sound_template.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_library.h"
#include "units/data_system.h"

namespace scene {
namespace {

template <class T>
T& AddService(engine::Scene& scene, const char* tag) {
    // The tag doubles as the object's name, so the service can be found under either.
    engine::GameObject& o = scene.CreateObject(tag);
    o.SetTag(tag);
    return o.AddComponent<T>();
}

std::vector<engine::TemplateRef> InterfaceSounds() {
    std::vector<engine::TemplateRef> list;
    for (const std::string& name : assets::InterfaceSoundSlots()) {
        engine::SoundSpec spec;
        spec.name = name;
        spec.clip = assets::FindSound(name);
        spec.volume = 0.8f;
        list.push_back(engine::MakeSoundTemplate(spec));
    }
    return list;
}

// Pan within the map's bounds; zoom between a close look at a few units and the whole map.
void SetCameraLimits(control::KeyBoardMove& move, const units::DataSystem* data) {
    namespace F = control::MoveFloat;
    auto& f = move.Floats;
    f[F::PanSpeed] = 40.0f;
    f[F::FastPanSpeed] = 120.0f;
    f[F::CameraMinZoom] = 8.0f;
    f[F::CameraMaxZoom] = 130.0f;
    // Without a registry the speeds and zoom range above still hold, and the pan limits keep the
    // component's own defaults.
    if (!data) return;
    const auto& b = data->TheFloats;
    const int m = units::DataFloat::MapBounds;
    // The four slots are read in the order in which the registry was filled: x min, x max, z min,
    // z max.
    f[F::CameraMinX] = b[m];
    f[F::CameraMaxX] = b[m + 1];
    f[F::CameraMinZ] = b[m + 2];
    f[F::CameraMaxZ] = b[m + 3];
}

}  // namespace

void AddInterfaceSoundPlayer(engine::Scene& scene) {
    AddService<control::UIAudioPlay>(scene, control::kUIAudioSystemTag).AudioList = InterfaceSounds();
}

void CreateControlServices(engine::Scene& scene, const UnitTemplates& templates) {
    AddService<control::ControlSystem>(scene, control::kControlSystemTag);
    auto& spawn = AddService<control::SpawnSystem>(scene, control::kSpawnSystemTag);
    // Slots are shifted by one against the buttons: button 0 goes to slot 1, and slot 0 is not
    // written here.
    for (size_t k = 0; k < templates.buttons.size(); ++k) spawn.TheBots[k + 1] = templates.buttons[k];
    AddService<control::AutoSpawnSystem>(scene, control::kAutoSpawnSystemTag).TheBots = templates.waveSlots;
    AddService<control::PatrolSystem>(scene, control::kPatrolSystemTag);
    AddInterfaceSoundPlayer(scene);
    SetCameraLimits(AddService<control::KeyBoardMove>(scene, control::kMoveSystemTag),
                    scene.FindComponentWithTag<units::DataSystem>(units::kDataSystemTag));
}

}  // namespace scene
