#pragma once
// A template is a recipe for an object tree: it adds the components, field values
// and children to a fresh root. Instantiating runs the recipe, so references it
// sets between the parts of the tree point into the copy.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace engine
