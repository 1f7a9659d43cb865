/*
 * Supplies the building blocks the interface builders share: placed elements, images, labels, and
 * buttons made from all three. Each part is created in the scene under a given parent and returned
 * by reference, so a caller can adjust it or add components. The rest are small lookups for a
 * button's text, a faction's colour and the data system's object slots.
 */
#include "scene/interface_parts.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/assets/faction_colours.h"
#include "units/data_system.h"

namespace scene {

engine::GameObject& AddElement(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<engine::ui::RectTransform>().Place(anchor, position, size);
    return o;
}

engine::ui::Image& AddImage(engine::GameObject& o, engine::Color color, bool catchesTaps) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    // A target that catches taps also keeps them from whatever lies behind it, so purely visual
    // parts pass false.
    image.raycastTarget = catchesTaps;
    return image;
}

engine::ui::Text& AddLabel(engine::Scene& s, engine::GameObject& element, std::string text, float size) {
    // The name "Label" is a contract: ButtonLabel below and the order panels find the caption by
    // it.
    engine::GameObject& label = s.CreateObject("Label", &element);
    label.AddComponent<engine::ui::RectTransform>().Stretch(4.0f);
    auto& t = label.AddComponent<engine::ui::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = kWhite;
    return t;
}

engine::GameObject& AddButton(engine::Scene& s, const std::string& name, engine::GameObject& parent,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size, engine::Color color,
                              std::string caption, float fontSize) {
    engine::GameObject& o = AddElement(s, name, parent, anchor, position, size);
    AddImage(o, color, true);
    AddLabel(s, o, std::move(caption), fontSize);
    return o;
}

engine::ui::Text* ButtonLabel(engine::GameObject& button) {
    engine::GameObject* label = button.FindChild("Label");
    // Null comes back both when there is no child named "Label" and when that child has no text
    // component, so callers have to check.
    return label ? label->GetComponent<engine::ui::Text>() : nullptr;
}

engine::Color FactionColor(const std::string& name) {
    // The name is first turned into a faction and then into its button colour, so the interface
    // takes its colours from the shared assets.
    return assets::FactionButtonColour(assets::FactionOfName(name));
}

// Only the address is stored; the scene's object has to live as long as the slot is used.
void Enter(units::DataSystem& data, int slot, engine::GameObject& o) { data.TheUIObjects[slot] = &o; }

}  // namespace scene
