#include "units/bullet.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "units/data_system.h"
#include "units/hostility.h"

namespace units {
namespace {

constexpr float kStartJumpSpeed = 25.0f;  // one fixed step's worth, whatever the bullet's speed

}  // namespace

void Bullet::OnCreate() { TheDataSystem = GetScene().FindComponentWithTag<DataSystem>(kDataSystemTag); }

void Bullet::OnStart() {
    StartSequence(AutoRemove(Floats[BulletFloat::ProjectileLifetime]));
    engine::Transform& t = GetTransform();
    const float spread = Rng().Range(-Floats[BulletFloat::SpreadLeft], Floats[BulletFloat::SpreadRight]);
    t.SetEulerAngles({0.0f, t.EulerAngles().y + spread, 0.0f});
    t.SetPosition(t.Position() + t.Forward() * (kStartJumpSpeed * GetScene().FixedDeltaTime()));
}

void Bullet::OnFixedStep(float dt) {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Forward() * (Floats[BulletFloat::ProjectileSpeed] * dt));
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (ended_) return;
    engine::GameObject& o = other.Object();
    engine::Scene& scene = GetScene();
    if (o.Layer() == scene.LayerByName("Bot")) {
        TheImpactBot = engine::Ref<engine::GameObject>(&o);
        ImpactBot();
    } else if (o.Layer() == scene.LayerByName("Wall")) {
        ImpactWall();
    }
}

bool Bullet::CheckIsFriendly() const {
    const BotBase& target = *TheImpactBot->GetComponent<BotBase>();
    return IsFriendOfShooter(*TheDataSystem, Faction, target.Faction);
}

void Bullet::ImpactBot() {
    engine::GameObject* hit = TheImpactBot.get();
    BotBase* target = hit ? hit->GetComponent<BotBase>() : nullptr;
    if (!target || target->Boolean[BotBool::IsDead] || CheckIsFriendly()) {
        TheImpactBot.reset();
        return;
    }
    DataSystem& data = *TheDataSystem;
    const glm::vec3 at = GetTransform().Position();
    const auto& i = Ints;
    // One pool per hit, chosen by what the target has before it.
    if (target->Ints[BotInt::ShieldToughness] > 0) {
        target->ShieldDamage(Rng().Range(i[BulletInt::ShieldDamageMin], i[BulletInt::ShieldDamageMax]), Faction);
        data.PlayShieldImpactAudio(at);
    } else if (target->Ints[BotInt::Armor] > 0) {
        target->ArmorDamage(Rng().Range(i[BulletInt::ArmorDamageMin], i[BulletInt::ArmorDamageMax]), Faction);
        if (const int divisor = i[BulletInt::ThroughArmorDivisor]; divisor > 0) {
            const int h = Rng().Range(i[BulletInt::HealthDamageMin], i[BulletInt::HealthDamageMax]);
            target->Damage(h / divisor, Faction);  // a 0 is still a hit
        }
        data.PlayBulletImpactBodyAudio(at);
    } else {
        target->Damage(Rng().Range(i[BulletInt::HealthDamageMin], i[BulletInt::HealthDamageMax]), Faction);
        data.PlayBulletImpactBodyAudio(at);
    }
    End();
}

void Bullet::ImpactWall() {
    const glm::vec3 at = GetTransform().Position();
    TheDataSystem->SpawnBulletImpactWallParticle(at, GetTransform().Rotation());
    TheDataSystem->PlayBulletImpactWallAudio(at);
    End();
}

void Bullet::ImpactSurface() {
    const glm::vec3 at = GetTransform().Position();
    TheDataSystem->SpawnBulletImpactSurfaceParticle(at);
    TheDataSystem->PlayBulletImpactWallAudio(at);
    End();
}

engine::Sequence Bullet::AutoRemove(float TheTimer) {
    co_await engine::Wait{TheTimer};
    if (!ended_) ImpactSurface();
}

void Bullet::End() {
    ended_ = true;
    StopAllSequences();
    GetScene().Destroy(&Object());
}

void Bullet::Dump(nlohmann::json& out) const {
    out["Faction"] = FactionName(Faction);
    out["Floats"] = Floats;
    out["Ints"] = Ints;
}

}  // namespace units
