// Thousands of mutated scripts from a fixed seed: each is refused in one short
// line or runs; none crashes or hangs. The mutations are those of hostile or
// broken input: cut short, nested deep, numbers huge and tiny, values of the
// wrong type, NULs, long strings and bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/input_script.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/map_view.h"
#include "support/one_line.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kSeconds = 0.5;  // events later than this are refused, as in a headless run
constexpr int kScripts = 3000;

// Every kind of event, on a shown button, a hidden one and the map.
const std::vector<std::string> kSeeds = {
    R"([{"at": 0, "click": "Shown"}, {"at": 0.1, "click": "Hidden", "label": "made"}])",
    R"({"events": [{"at": 0.05, "press": {"screen": [640, 360]}}, {"at": 0.1, "drag": {"world": [1010, 495]}},
                   {"at": 0.2, "release": {}}]})",
    R"([{"at": 0, "press": {"world": [1000, 500]}}, {"at": 0.1, "release": {"screen": [1, 2]}}])",
    R"([{"at": 0, "key": "W"}, {"at": 0.1, "key": "LeftShift", "down": true}, {"at": 0.3, "keyup": "LeftShift"},
        {"at": 0.2, "key": "E", "hold": 0.25}])",
    R"([{"at": 0.25, "dump": "out/d.json", "label": "标签"}, {"at": 0.3, "click": "Shown"}])",
};

struct Counter : Component {
    int taps = 0;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEvent&) override { ++taps; }
};

// The map under its camera, and a canvas with one shown and one hidden button.
struct FuzzScene {
    Scene scene;
    FuzzScene() {
        test_support::AddMapUnderCamera(scene);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        Button("Shown", canvas);
        GameObject& page = scene.CreateObject("Page", &canvas);
        page.AddComponent<ui::RectTransform>().Stretch();
        Button("Hidden", page);
        page.SetActive(false);
        ui::UiSystem::Of(scene);
        scene.StartPending();
    }
    void Button(const std::string& name, GameObject& parent) {
        GameObject& b = scene.CreateObject(name, &parent);
        b.AddComponent<ui::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        b.AddComponent<ui::Image>();
        b.AddComponent<Counter>();
    }
};

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    std::string Mutate(std::string text) {
        const int count = Pick(1, 2);
        for (int i = 0; i < count && !text.empty(); ++i) text = MutateOnce(std::move(text));
        return text;
    }

private:
    int Pick(int lo, int hiIncluded) { return rng_.Range(lo, hiIncluded + 1); }
    size_t At(const std::string& text) { return static_cast<size_t>(Pick(0, static_cast<int>(text.size()))); }
    template <class T>
    const T& OneOf(const std::vector<T>& list) {
        return list[static_cast<size_t>(Pick(0, static_cast<int>(list.size()) - 1))];
    }

    // Places outside strings where a value starts (after a colon, a comma or an
    // opening bracket), and places inside strings.
    struct Places {
        std::vector<size_t> values, inStrings, inValueStrings;
    };
    static Places Scan(const std::string& text) {
        Places p;
        bool inString = false, isKey = false;
        char before = 0;   // the last character outside strings that is not a blank
        std::string open;  // the brackets around the place
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                p.inStrings.push_back(i);
                if (!isKey) p.inValueStrings.push_back(i);
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
                continue;
            }
            if (c == '"') {
                inString = true;
                isKey = !open.empty() && open.back() == '{' && (before == '{' || before == ',');
            } else if (c == '[' || c == '{') {
                open.push_back(c);
                if (c == '[') p.values.push_back(i + 1);
            } else if ((c == ']' || c == '}') && !open.empty()) {
                open.pop_back();
            } else if (c == ':' || (c == ',' && !open.empty() && open.back() == '[')) {
                p.values.push_back(i + 1);
            }
            if (c != ' ' && c != '\n') before = c;
        }
        return p;
    }
    size_t OneOfOr(const std::vector<size_t>& places, const std::string& text) {
        return places.empty() ? At(text) : OneOf(places);
    }
    size_t ValueStart(const std::string& text) { return OneOfOr(Scan(text).values, text); }
    // Inside a key or, as often, inside a value (a name, a key, a file or a label).
    size_t InsideString(const std::string& text) {
        const Places p = Scan(text);
        return OneOfOr(Pick(0, 1) ? p.inStrings : p.inValueStrings, text);
    }
    // The end of the value starting at `from` (a number, word, string or bracketed part).
    static size_t ValueEnd(const std::string& text, size_t from) {
        int depth = 0;
        bool inString = false;
        for (size_t i = from; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
                if (!inString && depth == 0) return i + 1;
                continue;
            }
            if (c == '"') inString = true;
            else if (c == '[' || c == '{') ++depth;
            else if (c == ']' || c == '}') {
                if (depth == 0) return i;
                if (--depth == 0) return i + 1;
            } else if (c == ',' && depth == 0) return i;
        }
        return text.size();
    }
    std::string Replace(std::string text, const std::string& with) {
        const size_t from = ValueStart(text);
        const size_t to = ValueEnd(text, from);
        return text.replace(from, to - from, with);
    }

    std::string MutateOnce(std::string text) {
        switch (Pick(0, 9)) {
            case 0: return text.substr(0, At(text));  // cut short
            case 1: {  // nested round a value, now and then deeper than any call stack would take
                const int depth = Pick(0, 40) == 0 ? 60000 : OneOf<int>({1, 3, 40, 1000});
                const size_t from = ValueStart(text);
                text.insert(ValueEnd(text, from), std::string(depth, ']'));
                return text.insert(from, std::string(depth, '['));
            }
            case 2:
                return Replace(text, OneOf<std::string>({"1e39", "-1e39", "3.4e38", "-3.5e38", "1e308", "-1e308",
                                                         "1e-320", "-0", "4.9e-324", "123456789012345678901234567890",
                                                         "18446744073709551616", "-9223372036854775809", "1e400",
                                                         "NaN", "Infinity", "0x10", ".5", "1.", "00"}));
            case 3:
                return Replace(text, OneOf<std::string>({"\"str\"", "\"\"", "[]", "{}", "null", "true", "false",
                                                         "[1, 2, 3]", "[1]", "[\"a\", \"b\"]", "{\"screen\": 1}",
                                                         "{\"world\": [1, 2], \"screen\": [1, 2]}", "7"}));
            case 4: return text.insert(InsideString(text), OneOf<std::string>({"\\u0000", "\\u001b[2J", "\\n"}));
            case 5: return text.insert(At(text), std::string(1, '\0'));
            case 6: {  // a long string, now and then a very long one
                const int length = Pick(0, 40) == 0 ? 300000 : OneOf<int>({100, 1000, 10000});
                return text.insert(InsideString(text), std::string(static_cast<size_t>(length), 'a'));
            }
            case 7:
                return text.insert(Pick(0, 1) ? InsideString(text) : At(text),
                                   OneOf<std::string>({"\xff", "\xc3", "\xe2\x82", "\xc0\x80", "\xed\xa0\x80",
                                                       "\xf4\x90\x80\x80", "\\ud800", "\\udc00x"}));
            case 8: {  // a part of the text repeated or removed
                const size_t from = At(text), to = std::min(text.size(), from + static_cast<size_t>(Pick(1, 40)));
                const std::string part = text.substr(from, to - from);
                if (Pick(0, 1)) return text.erase(from, to - from);
                for (int k = Pick(1, 50); k > 0; --k) text.insert(from, part);
                return text;
            }
            default:
                return Replace(text, OneOf<std::string>({"{\"at\": 0.1, \"click\": \"Nobody\"}",
                                                         "{\"at\": 0.1, \"press\": {\"world\": [1e30, -1e30]}}",
                                                         "{\"at\": 0.1, \"drag\": {\"screen\": [1e9, 5]}}",
                                                         "{\"at\": 9, \"key\": \"W\"}", "{\"at\": 0.1, \"key\": \"F13\"}",
                                                         "{\"at\": 0.1, \"dump\": \"\"}"}));
        }
    }

    Random rng_;
};

}  // namespace

TEST(InputScriptFuzz, MutatedScriptsAreRefusedInOneShortLineOrRun) {
    Mutator mutator(20240533);
    int refused = 0, ran = 0, stoppedWhileRunning = 0;
    for (int i = 0; i < kScripts; ++i) {
        const std::string text = mutator.Mutate(kSeeds[static_cast<size_t>(i) % kSeeds.size()]);
        InputScript script;
        try {
            script = InputScript::FromText(text, "input script fuzz.json");
            script.CheckEndsBy(kSeconds);
        } catch (const std::runtime_error& e) {
            ASSERT_TRUE(test_support::IsOneShortLine(e.what())) << "script " << i;
            ++refused;
            continue;
        }
        FuzzScene world;
        try {
            while (world.scene.Time() < kSeconds) {
                script.ApplyDue(world.scene, world.scene.Time() + kFrame);
                world.scene.Step(kFrame);
            }
            ++ran;
        } catch (const std::runtime_error& e) {
            ASSERT_TRUE(test_support::IsOneShortLine(e.what())) << "script " << i;
            ++stoppedWhileRunning;
        }
    }
    // The mutations reach every stage: refused when read, refused while running, run.
    const std::string counts = fmt::format("{} refused when read, {} while running, {} ran", refused,
                                           stoppedWhileRunning, ran);
    EXPECT_GT(refused, kScripts / 2) << counts;
    EXPECT_GT(ran, kScripts / 100) << counts;
    EXPECT_GT(stoppedWhileRunning, kScripts / 100) << counts;
}
