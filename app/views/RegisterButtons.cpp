/*
 * Passes button presses on: one to the current RegisterControl, if there is one, the other
 * straight to the device.
 */
#include "app/views/RegisterButtons.h"

#include "app/views/RegisterControl.h"
#include "device/KelvoDeviceAndroid.h"

void SendRegisterButton::DoOnClick() {
    if (RegisterControl* view = RegisterControl::Instance.get())
        view->SendRegister();
}

void GetLocalPhotoButton::DoOnClick() {
    KelvoDeviceAndroid::TakeLocalPhoto();
}
