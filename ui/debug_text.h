#pragma once
// The message line: a bulk order writes its result into the label, then sets
// TheBoolean and half a second on TheFloat; the line empties itself once the
// time has run out. A new message restarts the half second.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace ui {

class DebugText : public engine::Component {
public:
    engine::Ref<engine::ui::Text> TheText;
    bool TheBoolean = false;  // a message is showing
    float TheFloat = 0.0f;    // seconds it has left

    void OnStart() override;
    void OnFrame(float dt) override;

    // What a bulk order does with its result.
    void Show(std::string message, float seconds = 0.5f);
};

}  // namespace ui
