#pragma once
// The shadow button: a tap plays the set sound and switches the main
// camera's shadows; every frame its label is cyan while shadows are drawn and
// black otherwise, whatever changed the switch.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace ui {

class SpawnShadowButton : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<engine::Camera> TheCamera;

    void OnStart() override { TheCamera = engine::Camera::Main(GetScene()); }
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
    void OnFrame(float dt) override;
};

}  // namespace ui
