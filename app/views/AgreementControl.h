#pragma once
// The user agreement and privacy policy, shown over the login view until the user agrees once.
// It handles no keys: the only way on is to agree.

#include "app/kit/BaseView.h"
#include "app/kit/KelvoButtonBase.h"

class AgreementControl : public BaseView {
public:
    static constexpr const char* kTemplate = "AgreementView";
    // Registers the view's template under kTemplate.
    static void RegisterTemplate();

protected:
    void Start() override;
};

// Stores the user's agreement and goes back to the login view.
class AgreeAgreementButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};
