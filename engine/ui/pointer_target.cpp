/*
 * Keeps a tap target in its scene's UiSystem registry from creation until destruction.
 */
#include "engine/ui/pointer_target.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

void PointerTarget::OnCreate() {
    system_ = &UiSystem::Of(GetScene());
    system_->targets.Add(*this);
}

void PointerTarget::OnDestroy() { system_->targets.Remove(*this); }

}  // namespace engine::ui
