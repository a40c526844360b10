#include "community/teams/TeamParts.h"

#include "app/kit/LoadURLTexture.h"
#include "app/kit/ViewBuilder.h"
#include "engine/ui/UIPanel.h"

namespace teams {

engine::UITexture& TeamParts::Head(engine::Transform& parent, const engine::Vector3& position, int side) {
    engine::GameObject& head = ViewBuilder::Node("HeadTexture", parent, position);
    auto& texture = head.AddComponent<engine::UITexture>();
    texture.SetDimensions(side, side);
    texture.SetDepth(4);
    return texture;
}

void TeamParts::ShowHead(engine::Component& owner, engine::UITexture* texture, const std::string& url) {
    if (texture && !url.empty())
        owner.StartRoutine(LoadURLTexture::IELoadImage(texture, url, true));
}

engine::UIScrollView& TeamParts::ScrollArea(engine::Transform& parent, const engine::Vector3& position,
                                            int width, int height) {
    engine::GameObject& area = ViewBuilder::Node("ScrollView", parent, position);
    auto& panel = area.AddComponent<engine::UIPanel>();
    panel.SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel.SetBaseClipRegion(engine::Vector2(0, 0), engine::Vector2(width, height));
    panel.SetDepth(1);
    auto& scroll = area.AddComponent<engine::UIScrollView>();
    scroll.SetMovement(engine::UIScrollView::Movement::Vertical);
    return scroll;
}

}  // namespace teams
