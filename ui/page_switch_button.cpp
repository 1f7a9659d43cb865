/*
 * Shows and hides pages in one pass; a target outside the list hides every page present.
 */
#include "ui/page_switch_button.h"

#include "control/ui_audio_play.h"
#include "engine/game_object.h"

namespace ui {

void PageSwitchButton::Show() {
    control::PlayEnter(GetScene());
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == target);
}

}  // namespace ui
