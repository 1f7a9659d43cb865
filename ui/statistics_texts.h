#pragma once
// The battle's counts: one faction's live units with the seconds to its next
// wave, and one faction's column of the statistics table. Both are rewritten
// every frame from the registry's counters, also during the pause.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace units {
class DataSystem;
}
namespace control {
class AutoSpawnSystem;
}

namespace ui {

class FactionCountShowText : public engine::Component {
public:
    enum class TextType { GUR, APR, PSA, Zombie };

    TextType Type = TextType::GUR;
    engine::Ref<engine::ui::Text> TheText;
    engine::Ref<units::DataSystem> TheDataSystem;
    engine::Ref<control::AutoSpawnSystem> TheAutoSpawnSystem;

    void OnStart() override;
    void OnFrame(float dt) override;
};

class TextStatisticsData : public engine::Component {
public:
    enum class TextType { GUR, APR, PSA, Zombie };

    TextType TheType = TextType::GUR;
    engine::Ref<units::DataSystem> TheData;
    engine::Ref<engine::ui::Text> TheText;

    void OnStart() override;
    void OnFrame(float dt) override;
};

// The count line of faction f (0 to 3) and, while its waves run, the countdown; nothing for another f.
std::optional<std::string> FactionCountText(const units::DataSystem& data, const control::AutoSpawnSystem* waves,
                                            int f);
// Faction f's statistics column from the registry's TheInts; nothing for another f.
std::optional<std::string> StatisticsColumn(const std::vector<int>& TheInts, int f);

}  // namespace ui
