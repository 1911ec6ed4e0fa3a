#pragma once

#include "view/components/Spinner.h"

namespace dorplet {

/// The way to the app's one spinner.
namespace ActivityIndicatorUtil {

/// The spinner is built with the state map, so there is nothing to prepare.
inline void initSpinner() {}

inline void showSpinner() {
    Spinner::instance().show();
}

inline void hideSpinner() {
    Spinner::instance().hide();
}

inline void destroySpinner() {
    hideSpinner();
}

} // namespace ActivityIndicatorUtil

} // namespace dorplet
