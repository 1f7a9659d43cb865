#include "units/unit_index.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace units {
namespace {

constexpr const char* kBotTag = "Bot";

}  // namespace

UnitIndex& UnitIndex::Of(engine::Scene& scene) {
    if (UnitIndex* index = scene.GetSystem<UnitIndex>()) return *index;
    return scene.AddSystem<UnitIndex>(scene);
}

void UnitIndex::OnSceneCleared() {
    for (auto& cells : cells_) cells.clear();
    columns_ = rows_ = 1;
    for (auto& cells : cells_) cells.resize(1);
    frame_ = tagGains_ = UINT64_MAX;
}

void UnitIndex::Refresh() {
    const uint64_t frame = scene_.FrameCount();
    const uint64_t gains = scene_.TagGains(kBotTag);
    if (frame == frame_ && gains == tagGains_) return;
    frame_ = frame;
    tagGains_ = gains;
    Rebuild();
}

void UnitIndex::Rebuild() {
    struct Placed {
        BotBase* bot;
        uint64_t order;
        glm::vec2 at;
    };
    std::vector<Placed> units;
    for (const engine::Ref<engine::GameObject>& ref : scene_.FindAllWithTag(kBotTag)) {
        engine::GameObject* o = ref.get();
        if (BotBase* bot = o->GetComponent<BotBase>()) {
            const glm::vec3 p = o->GetTransform().Position();
            units.push_back({bot, o->Order(), {p.x, p.z}});
        }
    }
    glm::vec2 lo(0.0f), hi(0.0f);
    if (!units.empty()) lo = hi = units.front().at;
    for (const Placed& u : units) {
        lo = glm::min(lo, u.at);
        hi = glm::max(hi, u.at);
    }
    origin_ = lo;
    columns_ = static_cast<int>((hi.x - lo.x) / kCellSize) + 1;
    rows_ = static_cast<int>((hi.y - lo.y) / kCellSize) + 1;
    for (auto& cells : cells_) {
        cells.resize(static_cast<size_t>(columns_) * rows_);
        for (auto& cell : cells) cell.clear();
    }
    for (const Placed& u : units) {
        const glm::ivec2 c = CellOf(u.at.x, u.at.y);
        cells_[Index(u.bot->Faction)][c.y * columns_ + c.x].push_back({engine::Ref<BotBase>(u.bot), u.order});
    }
}

glm::ivec2 UnitIndex::CellOf(float x, float z) const {
    auto cell = [](float v, int count) {
        const float c = std::floor(v / kCellSize);
        return c >= 0.0f ? std::min(static_cast<int>(std::min(c, 1e6f)), count - 1) : 0;  // NaN goes to 0
    };
    return {cell(x - origin_.x, columns_), cell(z - origin_.y, rows_)};
}

BotBase* UnitIndex::Usable(const Entry& e) {
    BotBase* b = e.bot.get();
    if (!b || b->Boolean[BotBool::IsDead]) return nullptr;
    const engine::GameObject& o = b->Object();
    // Units that lost the tag since the reading (the dying) stay in the cells.
    if (!o.ActiveInHierarchy() || o.Tag() != kBotTag) return nullptr;
    return b;
}

}  // namespace units
