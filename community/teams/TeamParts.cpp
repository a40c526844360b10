/*
 * Runs the picture's download as a routine of the owner; without a texture or a link it starts
 * none.
 */
#include "community/teams/TeamParts.h"

#include "app/kit/LoadURLTexture.h"

namespace teams {

void TeamParts::ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url) {
    if (texture && !url.empty())
        owner.StartRoutine(LoadURLTexture::IELoadImage(texture, url, true));
}

}  // namespace teams
