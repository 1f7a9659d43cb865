// Damage numbers as the player reads them: red for health, light blue for
// armour, yellow for shields, about half a unit tall over a dark shadow, each
// gone after one second.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "scene/battle_objects.h"
#include "units/data_slots.h"

namespace {

// No colour can pass two of these checks: light blue needs b above 0.8 while the others keep it
// below 0.5, and yellow needs g above 0.7 where red needs it below 0.5.
bool Red(const engine::Color& c) { return c.r > 0.8f && c.g < 0.5f && c.b < 0.5f; }
bool LightBlue(const engine::Color& c) { return c.b > 0.8f && c.g > c.r && c.r > 0.2f; }
bool Yellow(const engine::Color& c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.4f; }

}  // namespace

TEST(DamageNumbers, ShowEachPoolInItsColourHalfAUnitTallForOneSecond) {
    namespace G = units::DataGameObject;
    struct Case {
        const char* pool;
        int slot;
        bool (*colour)(const engine::Color&);
    };
    const Case cases[] = {
        {"health", G::DamageReportTemplate, Red},
        {"armour", G::ArmorDamageReportTemplate, LightBlue},
        {"shield", G::ShieldDamageReportTemplate, Yellow},
    };
    const scene::RegistryData data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        // A fresh scene for each pool starts the clock and the object list anew, so one number's
        // lifetime can't reach into the next case.
        engine::Scene scene;
        engine::GameObject& number = scene.Instantiate(*data.gameObjects[c.slot], {0, 4.1f, 0});
        // The plain reference dangles once the number is destroyed; the Ref turns false instead,
        // so it can be tested after the steps.
        engine::Ref<engine::GameObject> ref(&number);
        const auto* label = number.GetComponent<engine::TextLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(c.colour(label->color)) << label->color.r << ", " << label->color.g << ", " << label->color.b;
        EXPECT_GE(label->fontSize, 0.4f);
        EXPECT_LE(label->fontSize, 0.8f);
        EXPECT_GT(label->shadow.a, 0.5f);
        EXPECT_LT(label->shadow.r + label->shadow.g + label->shadow.b, 0.5f);
        // 58 steps end at about 0.967 s and the 4 below at about 1.033 s, which leaves two frames
        // on either side of the second for rounding in the summed steps.
        for (int frame = 0; frame < 58; ++frame) scene.Step(1.0f / 60.0f);
        EXPECT_TRUE(ref) << "still shown just before a second";
        for (int frame = 0; frame < 4; ++frame) scene.Step(1.0f / 60.0f);
        EXPECT_FALSE(ref) << "gone just after a second";
    }
}
