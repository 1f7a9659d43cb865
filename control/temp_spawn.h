#pragma once
// Dropping a copy of a template where the player taps. TempSpawn makes the
// copy at a ground point, turned about the vertical axis by a random yaw;
// Temp sits on an interface element and turns a tap on it into the ground
// point under the tap (main camera) for its TempSpawn.
#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ref.h"

namespace control {

class TempSpawn : public engine::Component {
public:
    engine::TemplateRef TheSpawnObject;

    void SpawnObject(glm::vec3 SpawnPosition);
};

class Temp : public engine::Component {
public:
    engine::Ref<TempSpawn> TheSpawnScript;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace control
