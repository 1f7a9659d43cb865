/*
 * Reads the page's state before changing it, so a tap flips it; the other pages are touched only
 * on opening. Without a page only the sound is left.
 */
#include "ui/page_open_button.h"

#include "control/ui_audio_play.h"
#include "engine/game_object.h"

namespace ui {

void PageOpenButton::OnPointerClick(const engine::PointerEvent&) {
    if (control::UIAudioPlay* audio = control::FindUIAudio(GetScene())) audio->PlayEnterAudio();
    if (!page) return;
    const bool open = !page->ActiveSelf();
    page->SetActive(open);
    if (!open) return;
    for (const auto& other : others)
        if (other) other->SetActive(false);
}

}  // namespace ui
