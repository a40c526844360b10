/*
 * Chooses by whether `photo` is empty; only a stored photo needs `address`, since `headurl` is
 * returned unchanged.
 */
#include "standins/backend/HeadAddress.h"

#include "standins/backend/BackendContext.h"

namespace standins::backend {

std::string HeadAddress(const std::string& headurl, const std::string& photo, const std::string& address) {
    return photo.empty() ? headurl : BackendContext::PhotoAddress(address, photo);
}

}  // namespace standins::backend
