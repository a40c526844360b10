#pragma once
// A photo stored for a request that may still be refused: removed again unless the request keeps it.
//
//   NewPhoto photo(context_.photos(), *stored);
//   ... a refusal returns here, and the photo is gone ...
//   photo.Keep();

#include <string>

#include "standins/backend/PhotoStore.h"

namespace standins::backend {

class NewPhoto {
public:
    NewPhoto(const PhotoStore& store, std::string name) : store_(store), name_(std::move(name)) {}
    ~NewPhoto() {
        if (!kept_ && !name_.empty())
            store_.Remove(name_);
    }
    NewPhoto(const NewPhoto&) = delete;
    NewPhoto& operator=(const NewPhoto&) = delete;

    void Keep() { kept_ = true; }
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    const PhotoStore& store_;
    std::string name_;
    bool kept_ = false;
};

}  // namespace standins::backend
