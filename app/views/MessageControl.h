#pragma once
// The notice list: the back end's notices, newest first, one row each with its kind, title, time
// and text; a row with a link opens it. Showing the list stores the newest notice's id, which the
// hall's next check for new notices sends, and clears the hall's mark.

#include <string>
#include <vector>

#include "app/backend/AccountViews.h"
#include "app/kit/BaseView.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MessageControl : public BaseView, public AccountViews::Message {
public:
    static constexpr const char* kTemplate = "MessageView";
    static constexpr const char* kRowTemplate = "MessageItem";
    static void RegisterTemplate();

    static inline engine::InstanceSlot<MessageControl> Instance;

    // Wired in the template.
    engine::Ref<engine::GameObject> emptySprite;
    engine::Ref<engine::GameObject> msgParent;
    std::string msgItem = kRowTemplate;
    engine::Vector3 startPosition{0, 530, 0};
    engine::Vector3 msgInterval{0, -420, 0};

    void ShowMessage() override;
    // Empties the list and asks the back end for the notices.
    void GetMessage();
    void InitData() { GetMessage(); }

protected:
    void RegisterMethods(engine::MethodTable& table) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Routine CreateMessageList();
    void RemoveRows();
};
