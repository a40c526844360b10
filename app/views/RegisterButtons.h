#pragma once
// The buttons of the registration view: register, and take or pick a head photo.

#include "app/kit/KelvoButtonBase.h"

// Sends the registration form after its checks.
class SendRegisterButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};

// Lets the user take or pick a photo on the device; the view polls for the photo's path.
class GetLocalPhotoButton : public KelvoButtonBase {
public:
    void DoOnClick() override;
};
