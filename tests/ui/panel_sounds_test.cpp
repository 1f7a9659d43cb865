// The sounds of the settings, wave and patrol pages: every switch and step
// button gives the set sound, the timer reset the sure sound and the custom
// point button of the patrols the select sound, one copy per tap.
#include <functional>

#include <gtest/gtest.h>

#include "settings_world.h"
#include "ui/all_units_settings.h"
#include "ui/custom_point_buttons.h"
#include "ui/patrol_buttons.h"
#include "ui/wave_step_buttons.h"
#include "ui/wave_switches.h"

namespace {

using ui_tests::SettingsWorld;

// The first shown element that carries T, in scene order.
template <class T>
engine::GameObject* FirstShown(engine::Scene& scene) {
    // Stays null when no active object carries T, which the caller reports as a failed case.
    engine::GameObject* found = nullptr;
    scene.ForEachObject([&](engine::GameObject& o) {
        // The walk goes on after a match, so the test of found is what keeps the first object
        // instead of the last.
        if (!found && o.ActiveInHierarchy() && o.GetComponent<T>()) found = &o;
    });
    return found;
}

// Wraps the search in a function so that a table row can name a component type and run the search
// later, in the world made for that row.
template <class T>
std::function<engine::GameObject*(engine::Scene&)> Shown() {
    return [](engine::Scene& s) { return FirstShown<T>(s); };
}

}  // namespace

TEST(PanelSounds, EachButtonOfThePagesGivesItsSound) {
    struct Case {
        const char* what;
        const char* page;
        std::function<engine::GameObject*(engine::Scene&)> find;
        const char* sound;
        bool fixedPoints = false;  // on the page of fixed-point patrols
    };
    const char* settings = "Settings Page Opener";
    const char* waves = "Auto Spawn Settings Page Opener";
    const char* patrols = "Patrol Settings Page Opener";
    const Case cases[] = {
        {"faction filter", settings, Shown<ui::FilterButton>(), "UIAudio.set"},
        {"gun permission for all", settings, Shown<ui::WeaponAllowButton>(), "UIAudio.set"},
        {"zombie armour", settings, Shown<ui::ZombieArmorSetButton>(), "UIAudio.set"},
        {"new unit default", settings, Shown<ui::NewSpawnSetButton>(), "UIAudio.set"},
        {"wave area", waves, Shown<ui::AutoSpawnAreaSwitch>(), "UIAudio.set"},
        {"wave value step", waves, Shown<ui::AutoSpawnDataSetButton>(), "UIAudio.set"},
        {"wave faction", waves, Shown<ui::AutoSpawnFactionSwitch>(), "UIAudio.set"},
        {"wave mode", waves, Shown<ui::AutoSpawnModeChangeButton>(), "UIAudio.set"},
        {"waves on and off", waves, Shown<ui::AutoSpawnSwitchButton>(), "UIAudio.set"},
        {"wave weight step", waves, Shown<ui::AutoSpawnWeightButton>(), "UIAudio.set"},
        {"wave step size", waves, Shown<ui::AutoSystemMultAddSwitchButton>(), "UIAudio.set"},
        {"patrol value step", patrols, Shown<ui::PatrolSystemDataSetButton>(), "UIAudio.set"},
        {"patrol mode", patrols, Shown<ui::PatrolSystemModeChangeButton>(), "UIAudio.set"},
        {"patrol step size", patrols, Shown<ui::PatrolSystemMultAddSwitchButton>(), "UIAudio.set"},
        {"patrol point mode", patrols, Shown<ui::PatrolSystemPointModeChangeButton>(), "UIAudio.set", true},
        {"patrol timer reset", patrols, Shown<ui::PatrolSystemTimerResetButton>(), "UIAudio.sure"},
        {"patrol custom point", patrols, Shown<ui::PatrolSystemCustomPointButton>(), "UIAudio.select", true},
    };
    for (const Case& c : cases) {
        // A new world per case keeps an opened page or a switched mode from leaking into the next
        // row.
        SettingsWorld w;
        w.Open(c.page);
        // The point mode and custom point buttons sit on the fixed-point page, which stays hidden
        // until the mode switch is clicked. Without this step the search would find neither.
        if (c.fixedPoints) {
            w.Click("Patrol GUR Mode Switch");
            w.Frames(2);  // the fixed-point page shows, then its scripts start
        }
        engine::GameObject* button = c.find(w.scene);
        // Both a missing button and one without a centre on screen end up as an empty value, so
        // one check covers the two.
        const auto centre = button ? w.Router().ElementCentre(*button) : std::nullopt;
        if (!centre) {
            ADD_FAILURE() << c.what << " is not shown";
            // Goes on with the next row, so that one hidden button does not hide the results of
            // the others.
            continue;
        }
        int before[3];
        const char* sounds[] = {"UIAudio.set", "UIAudio.sure", "UIAudio.select"};
        // Counted after the page is open and the mode is switched, because those clicks play
        // sounds of their own.
        for (int k = 0; k < 3; ++k) before[k] = w.Count(sounds[k]);
        // A full tap is needed: step buttons act on the press and the switches on the click. A
        // button that sounded on both would count 2 and fail.
        w.Router().PointerDown(*centre);
        w.Router().PointerUp(*centre);
        // All three counters are compared, so an extra wrong sound fails too. For the timer reset,
        // set and select must stay as they were while sure grows by 1.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.Count(sounds[k]), before[k] + (std::string(sounds[k]) == c.sound ? 1 : 0))
                << c.what << ", " << sounds[k];
    }
}
