/*
 * Reaches the scene, transform and random source through the owning object, so these calls need
 * object_ to be set, and hands sequences to the scene's runner under this component's token.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

std::string Component::TypeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // A failed demangle falls back to the raw name; the string copies the text before free
    // releases the buffer.
    std::string name = status == 0 && demangled ? demangled : raw;
    std::free(demangled);
    // Drop namespaces: the dump shows "BotBase", not "units::BotBase".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Scene& Component::GetScene() const { return object_->GetScene(); }
Random& Component::Rng() const { return object_->GetScene().Rng(); }

void Component::StartSequence(Sequence seq) {
    // Asked before seq is moved from in the next statement.
    if (seq.Valid()) ranSequences_ = true;
    GetScene().Sequences().Start(std::move(seq), Token(), &typeid(*this));
}

void Component::StopAllSequences() { GetScene().Sequences().StopAll(Token().get()); }

}  // namespace engine
