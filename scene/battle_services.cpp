#include "scene/battle_services.h"

#include "control/auto_spawn_system.h"
#include "control/control_system.h"
#include "control/patrol_system.h"
#include "control/service_tags.h"
#include "control/spawn_system.h"
#include "control/ui_audio_play.h"
#include "engine/audio/sound_template.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "scene/assets/asset_tables.h"
#include "scene/assets/sound_library.h"

namespace scene {
namespace {

template <class T>
T& AddService(engine::Scene& scene, const char* tag) {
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

}  // namespace

void AddInterfaceSoundPlayer(engine::Scene& scene) {
    AddService<control::UIAudioPlay>(scene, control::kUIAudioSystemTag).AudioList = InterfaceSounds();
}

void CreateControlServices(engine::Scene& scene, const UnitTemplates& templates) {
    AddService<control::ControlSystem>(scene, control::kControlSystemTag);
    auto& spawn = AddService<control::SpawnSystem>(scene, control::kSpawnSystemTag);
    for (size_t k = 0; k < templates.buttons.size(); ++k) spawn.TheBots[k + 1] = templates.buttons[k];
    AddService<control::AutoSpawnSystem>(scene, control::kAutoSpawnSystemTag).TheBots = templates.waveSlots;
    AddService<control::PatrolSystem>(scene, control::kPatrolSystemTag);
    AddInterfaceSoundPlayer(scene);
}

}  // namespace scene
