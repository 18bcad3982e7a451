#include "platform/Errors.h"

namespace platform {

QString messageOf(const std::exception& e) {
    // The platform's own errors keep their text as it was given (Polish letters and all);
    // anything else carries UTF-8 in what().
    if (const auto* own = dynamic_cast<const Error*>(&e)) return own->message();
    return QString::fromUtf8(e.what());
}

} // namespace platform
