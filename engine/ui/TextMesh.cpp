/*
 * Works out the plain text from the stored mark-up on each call.
 */
#include "engine/ui/TextMesh.h"

#include "engine/ui/LabelMarkup.h"

namespace engine {

std::string TextMesh::plainText() const {
    return LabelMarkup::Strip(text_);
}

}  // namespace engine
