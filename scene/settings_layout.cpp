/*
 * Makes the elements of the settings pages on the grid its header defines. Each helper places one
 * object under a given parent by its top left corner and returns the part the caller goes on with:
 * the text, the state label or the object itself.
 */
#include "scene/settings_layout.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/interface_parts.h"

namespace scene::settings {

engine::ui::Text& AddText(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 at,
                          float width, int lines) {
    // The height follows from the line count: 8 lines make 180 units, and LineTop(at.y, 6) lies
    // 135 below the text's top, so both must use kLine to stay level.
    engine::GameObject& o = AddElement(s, name, parent, kTopLeft, at, {width, lines * kLine});
    auto& t = o.AddComponent<engine::ui::Text>();
    t.fontSize = kFont;
    t.color = kWhite;
    t.alignment = engine::ui::TextAlign::UpperLeft;
    return t;
}

engine::ui::Text& AddSwitch(engine::Scene& s, const std::string& name, engine::GameObject& parent, glm::vec2 at,
                            glm::vec2 size, const std::string& caption) {
    engine::GameObject& b = AddButton(s, name, parent, kTopLeft, at, size, kSwitchColor, caption, kFont);
    return *ButtonLabel(b);
}

engine::GameObject& AddLineButton(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                                  glm::vec2 at, float width, const std::string& caption) {
    engine::GameObject& b = AddElement(s, name, parent, kTopLeft, at, {width, kLine});
    AddImage(b, kStepColor, true);
    AddLabel(s, b, caption, kLineButtonFont).GetComponent<engine::ui::RectTransform>()->Stretch(0.0f);
    return b;
}

// The page has no image of its own, so whatever lies behind it shows through.
engine::GameObject& AddSubPage(engine::Scene& s, const std::string& name, engine::GameObject& parent) {
    engine::GameObject& page = s.CreateObject(name, &parent);
    page.AddComponent<engine::ui::RectTransform>().Stretch();
    return page;
}

}  // namespace scene::settings
