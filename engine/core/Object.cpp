/*
 * Ties each object to a shared link whose target the destructor clears.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), link_(std::make_shared<ObjectLink>()) {
    link_->target = this;
}

Object::~Object() {
    link_->target = nullptr;
}

}  // namespace engine
