/*
 * Passes each click on to a shared client, screen or game instance, and skips that call while the
 * instance is missing.
 */
#include "games/online/scenic/SCScreenButtons.h"

#include "games/online/scenic/SCClient.h"
#include "games/online/scenic/SCGameControl.h"
#include "games/online/scenic/SCGameUIControl.h"

namespace scenic {

void SCSendMessageButton::DoOnClick() {
    if (!input)
        return;
    SCClient* client = SCClient::Instance.get();
    if (!input->value().empty() && client)
        client->SendMessageMsg(input->value());
    // Clearing does not depend on sending: without a client the typed line is dropped as well.
    input->SetValue("");
}

void SCSettingButton::DoOnClick() {
    if (auto* screen = SCGameUIControl::Instance.get())
        screen->SetViewConfig();
}

void SCShowReportButton::DoOnClick() {
    if (auto* game = SCGameControl::Instance.get())
        game->ShowReport();
}

}  // namespace scenic
